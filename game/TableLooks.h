// The table's looks: the language chosen at start, the backdrop, the cards' backs and a theme change.
#pragma once

namespace VantorGame {

class GameControl;
struct GameState;

class TableLooks {
public:
    TableLooks(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    // The stored language, else the system's when the table knows it, else English.
    void SetLanguage();
    // The chosen backdrop, else the current theme's, on the main screen's "Backdrop" image.
    void ChangeBackdrop();
    // A theme chosen brings its own back and backdrop again, in place of the lists' choices.
    void ChangeTheme();
    // The cards' backs again (the chosen back, else the theme's).
    void ChangeCardBack();

private:
    GameControl& ctrl_;
    GameState& state_;
};

}  // namespace VantorGame
