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

    // Scores the record through Stats (+10 onto a foundation with "CollectingCard" 1, -10 off one,
    // +5 for a turned card, +5 from the waste), counts a move and appends it.
    void Add(Move move);
    // Nothing when empty; otherwise counts a move and removes and returns the last record.
    std::optional<Move> Pop();
    int Count() const { return static_cast<int>(moveList.size()); }
    void Clear() { moveList.clear(); }
    // The last record, for callers that mark it after recording (a drop's turned card).
    Move* Last() { return moveList.empty() ? nullptr : &moveList.back(); }
};

}  // namespace VantorGame
