// The undo button's work: the last recorded move goes back, its points are taken off and the goals hear of it.
#pragma once

namespace VantorGame {

struct GameState;

// Nothing while the game plays by itself or is won, or when no move is recorded.
class MoveUndo {
public:
    static constexpr const char* kUndoSound = "undo.wav";

    explicit MoveUndo(const GameState& state) : state_(state) {}

    void UndoMove();

private:
    const GameState& state_;
};

}  // namespace VantorGame
