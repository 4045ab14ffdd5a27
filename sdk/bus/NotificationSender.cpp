/*
 * Holds notification requests back until Init has set up the scheduler. Before that, Send only
 * stores an id, Cancel and CancelAll can drop it, and DismissAll does nothing. Afterwards the
 * calls go through to the scheduler, with Send acting on UNFINISHED_GAME alone.
 */
#include "sdk/bus/NotificationSender.h"

#include <spdlog/spdlog.h>

#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServicesConfig.h"

namespace VantorGame {

namespace {
engine::NotificationScheduler& Manager() { return engine::Platform::Notifications(); }
}  // namespace

void NotificationSender::Init() {
    if (inited_) return;
    inited_ = true;
    Manager().Initialize({{kChannelId, kChannelName, kChannelDescription}});
    Cancel(UNFINISHED_GAME);
    // Must follow the Cancel above, which would otherwise remove the reminder scheduled here;
    // inited_ is already true, so Send does not queue it again.
    if (queued_) {
        const int id = *queued_;
        queued_.reset();
        Send(id);
    }
}

void NotificationSender::Send(int id) {
    if (!inited_) {
        // One slot: a later id replaces an earlier one.
        queued_ = id;
        return;
    }
    if (id != UNFINISHED_GAME) return;
    const std::string body = localize ? localize(kBodyKey) : std::string(kBodyKey);
    Manager().Schedule(id, UNFINISHED_GAME_DELAY, engine::ServicesConfig::Current().appName, body);
}

void NotificationSender::Cancel(int id) {
    if (!inited_) {
        if (queued_ == id) queued_.reset();
        return;
    }
    Manager().Cancel(id);
}

void NotificationSender::CancelAll() {
    queued_.reset();
    if (inited_) Manager().CancelAll();
}

void NotificationSender::DismissAll() {
    if (inited_) Manager().DismissAll();
}

}  // namespace VantorGame
