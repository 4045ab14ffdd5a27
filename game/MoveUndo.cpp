/*
 * Takes the newest record off the history and lets the pile that received the cards reverse the
 * move, then corrects the score and the count of collected cards. Pop removes the record for good,
 * so each call goes one move further back.
 */
#include "game/MoveUndo.h"

#include <spdlog/spdlog.h>

#include "game/GameState.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/GAData.h"
#include "sdk/bus/Messenger.h"
#include "stats/Stats.h"
#include "table/CardSlot.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/PileIndex.h"

namespace VantorGame {

void MoveUndo::UndoMove() {
    if (state_.autoPlaying || state_.isWin) return;
    std::optional<Move> move = MoveHistory::Get().Pop();
    if (!move) return;
    AudioSourcePool::Get().PlaySound(kUndoSound);
    MoveRule& rule = MoveRule::Get();
    if (move->to < 0 || move->to >= static_cast<int>(rule.allCardSlot.size())) {
        spdlog::error("fernhollow: undo of a move to pile {} that does not exist", move->to);
        return;
    }
    rule.allCardSlot[move->to]->ReverseMove(*move);
    // A record with a score of 0 or less leaves the points alone.
    if (move->score > 0) Stats::Get().MinusScore(move->score);
    if (PileIndex::IsSite(move->to)) Messenger::Broadcast<int>(MessageDefine::COLLECTING_CARD, -1);
    GAData::Get().AddStyleCount();
}

}  // namespace VantorGame
