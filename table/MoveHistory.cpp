/*
 * Keeps the moves as a stack and passes points and move counts to Stats, where an undo counts as a
 * move too.
 */
#include "table/MoveHistory.h"

#include "sdk/bus/Messenger.h"
#include "stats/Stats.h"

namespace VantorGame {

namespace {
bool IsSite(int index) { return index >= 0 && index <= 3; }
}  // namespace

void MoveHistory::Add(Move move) {
    Stats* stats = Stats::Instance();
    // The bonuses add up on top of the score passed in: a card from pile 5 to pile 2 earns 10 + 5
    // = 15.
    if (IsSite(move.to)) {
        move.score += stats->Move2Site();
        Messenger::Broadcast<int>("CollectingCard", 1);
    }
    if (IsSite(move.from)) move.score += stats->MoveOutSite();
    if (move.flip) move.score += stats->FlipCard();
    if (move.from == 5) move.score += stats->DrawCard();
    stats->AddMoves();
    moveList.push_back(move);
}

std::optional<Move> MoveHistory::Pop() {
    if (moveList.empty()) return std::nullopt;
    Stats::Instance()->AddMoves();
    Move last = moveList.back();
    moveList.pop_back();
    return last;
}

}  // namespace VantorGame
