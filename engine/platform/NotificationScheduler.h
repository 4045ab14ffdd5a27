// The platform's local notifications as the game asks for them: channels, numbered reminders, cancelling.
#pragma once

// A notification is scheduled by number some seconds ahead; scheduling a number again replaces
// the pending one. On the desktop the scheduler is DesktopNotificationScheduler.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& body) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Takes away the notifications already shown.
    virtual void DismissAll() = 0;
};

}  // namespace engine
