#include "table/MoveHistory.h"

#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"
#include "table/PileIndex.h"

namespace VantorGame {

void MoveHistory::Add(Move move) {
    // The game's figures score the move and count it; the points they award are the record's.
    int points = 0;
    Messenger::Broadcast<int, int, bool, int*>(MessageDefine::MOVE_RECORDED, move.from, move.to, move.flip, &points);
    move.score += points;
    if (PileIndex::IsSite(move.to)) Messenger::Broadcast<int>(MessageDefine::COLLECTING_CARD, 1);
    moveList.push_back(move);
}

std::optional<Move> MoveHistory::Pop() {
    if (moveList.empty()) return std::nullopt;
    Messenger::Broadcast(MessageDefine::MOVE_UNDONE);
    Move last = moveList.back();
    moveList.pop_back();
    return last;
}

}  // namespace VantorGame
