// The game's reminder notification: one channel, and notification 10002 three hours after leaving.
#pragma once

// Wraps the platform's local notifications (engine::Platform::Notifications()). A Send before Init
// is kept and scheduled by Init, so a pause that comes first is not lost. Init also cancels the
// reminder left from an earlier run (the player is back). The body is the localized text of
// "An unfinished game", through `localize`, which the game sets (the key itself without it); the
// title is the application's display name from the services settings.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"

namespace VantorGame {

class NotificationSender : public engine::Singleton<NotificationSender> {
public:
    static constexpr int UNFINISHED_GAME = 10002;
    static constexpr long long UNFINISHED_GAME_DELAY = 10800;  // seconds
    static constexpr const char* kBodyKey = "An unfinished game";
    static constexpr const char* kChannelId = "Brambleport";
    static constexpr const char* kChannelName = "GooglePlay";
    static constexpr const char* kChannelDescription = "Generic notifications";

    static inline std::function<std::string(const std::string& key)> localize;

    void Init();
    void Send(int id);
    void Cancel(int id);
    void CancelAll();
    void DismissAll();
    bool inited() const { return inited_; }

private:
    bool inited_ = false;
    std::optional<int> queued_;
};

}  // namespace VantorGame
