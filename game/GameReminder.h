// The reminder of an unfinished game: scheduled when the player leaves one, withdrawn when the player is back.
#pragma once

namespace VantorGame {

struct GameState;

class GameReminder {
public:
    explicit GameReminder(const GameState& state) : state_(state) {}

    // Only a game that was saved unfinished has something to remind of.
    void Schedule();
    void Withdraw();

private:
    const GameState& state_;
};

}  // namespace VantorGame
