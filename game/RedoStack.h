// The moves taken back by undo, ready to be made again until the player makes a new move.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "table/Move.h"

namespace VantorGame {

// A behaviour on the main screen's canvas. Every undo (the history's "move_undone", sent while the
// record is still the history's last) keeps the record; Redo makes the last one again as a new
// move through MovePlayer, so the history records and scores it like a player's own move. A move
// recorded any other way, a new deal or a resumed game empties it; so does a kept move that no
// longer fits the table (the wand's card taken from inside a column cannot be made again).
class RedoStack : public engine::Behaviour {
public:
    static RedoStack* Current() { return current_; }

    void Start() override;
    void OnDestroy() override;

    // Makes the last undone move again; false when there is none or the game does not take moves now.
    bool Redo();
    int Count() const { return static_cast<int>(undone_.size()); }

private:
    static inline RedoStack* current_ = nullptr;
    std::vector<Move> undone_;
    bool redoing_ = false;
};

}  // namespace VantorGame
