/*
 * Takes a single clock reading and derives the date from those same seconds, so both agree.
 */
#include "daily/NtpClient.h"

namespace VantorGame {

void NtpClient::Awake() {
    running_ = -1;
    StartSyncTime();
}

void NtpClient::StartSyncTime() {
    nowSeconds_ = engine::Clock::Current().LocalSeconds();
    now_ = engine::Clock::DateOf(nowSeconds_);
    running_ = 0;
}

}  // namespace VantorGame
