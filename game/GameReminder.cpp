/*
 * Sends or cancels the one UNFINISHED_GAME notification; scheduling does nothing before a first
 * deal or resume and after a win.
 */
#include "game/GameReminder.h"

#include "game/GameState.h"
#include "sdk/bus/NotificationSender.h"

namespace VantorGame {

void GameReminder::Schedule() {
    if (state_.gameInit || state_.isWin) return;
    NotificationSender::Get().Send(NotificationSender::UNFINISHED_GAME);
}

void GameReminder::Withdraw() { NotificationSender::Get().Cancel(NotificationSender::UNFINISHED_GAME); }

}  // namespace VantorGame
