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
    // The chosen backdrop, else the current theme's, on the main screen's "Backdrop" image. From
    // the second one on, the picture shown so far lies over it in a copy that fades out over
    // kFadeSeconds and is gone a tenth of a second later, so the new one fades in.
    void ChangeBackdrop();
    static constexpr float kFadeSeconds = 4;
    // A theme chosen brings its own back and backdrop again, in place of the lists' choices.
    void ChangeTheme();
    // The cards' backs again (the chosen back, else the theme's).
    void ChangeCardBack();
    // The cards' faces again after a face option changed (the four-colour deck, the large index):
    // every card shows the variant and sprites they ask for at once, where it lies or flies.
    void ChangeCardFaces();

private:
    GameControl& ctrl_;
    GameState& state_;
};

}  // namespace VantorGame
