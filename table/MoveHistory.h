// The stack of the current game's moves: recording scores and counts each one, undo pops the last.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "table/Move.h"

namespace VantorGame {

class MoveHistory : public engine::Singleton<MoveHistory> {
public:
    static constexpr const char* saveDataName = "MoveHistory";

    std::vector<Move> moveList;

    // Reports the record on the bus ("move_recorded"), where the game's figures score it (+10 onto a
    // foundation, -10 off one, +5 for a turned card, +5 from the waste) and count a move; adds the
    // points they award to the record, broadcasts "CollectingCard" 1 for a foundation and appends it.
    void Add(Move move);
    // Nothing when empty; otherwise reports an undo ("move_undone", one more move) and removes and
    // returns the last record.
    std::optional<Move> Pop();
    int Count() const { return static_cast<int>(moveList.size()); }
    void Clear() { moveList.clear(); }
    // The last record, for callers that mark it after recording (a drop's turned card).
    Move* Last() { return moveList.empty() ? nullptr : &moveList.back(); }
};

}  // namespace VantorGame
