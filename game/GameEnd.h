// The end of a game: the win check and what follows it, the automatic-completion point and the completion itself.
#pragma once

namespace engine {
class Routine;
}

namespace VantorGame {

class GameControl;
class UIGameWin;
struct GameState;

// A win is handled once: "finish_game", the analytics, the progress record and the victory screen
// (without the screen's template, the win is booked here and the next deal of the same kind follows
// GameControl::kNextDealAfterWin seconds later). Automatic completion flies one card at a time to the
// foundations, turning the stock as needed, and always ends in a win.
class GameEnd {
public:
    GameEnd(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    bool CheckGameWin();
    // Whether the game can finish itself; shows or hides the prompt accordingly. When it cannot and
    // nothing but the stock is left to move, the player is told so once (until a card can move
    // again), kDeadEndSeconds later so that a card in flight lands first, and offered "Undo" and a
    // new deal of the same kind.
    bool CheckGamePoint();
    static constexpr float kDeadEndSeconds = 0.6f;

private:
    void OnWin();
    UIGameWin* VictoryScreen();
    void StartAutoPlaying();
    void CheckDeadEnd();
    void TellDeadEnd();
    engine::Routine AutoPlay();

    GameControl& ctrl_;
    GameState& state_;
};

}  // namespace VantorGame
