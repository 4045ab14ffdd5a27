// The desktop's local notifications: pending ones kept in the data folder, due ones shown in the window.
#pragma once

// Pending notifications live in "notifications_pending.json" in the data folder (rewritten whole,
// atomically, on every change), so they outlive the program. While the program runs, a due one is
// shown as a strip at the top of the window for a few seconds, logged, and appended as one line
// to "notifications.jsonl":
//   {"utc":...,"id":10002,"title":"...","body":"...","shown":1}
// One that fell due while the program was not running is logged and appended with "missed":1 when
// the scheduler is next initialised. Due times are UTC seconds of the program's clock, so a moved
// test clock delivers them. Texts are shown as plain text (no markup) on one line.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/NotificationScheduler.h"

namespace engine {

class GameObject;

class DesktopNotificationScheduler final : public NotificationScheduler {
public:
    static constexpr const char* kPendingFile = "notifications_pending.json";
    static constexpr const char* kLogFile = "notifications.jsonl";
    static constexpr const char* kStripTemplate = "Prefabs/NotificationStrip";
    static constexpr double kStripSeconds = 6;

    DesktopNotificationScheduler() = default;
    ~DesktopNotificationScheduler() override;

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    bool IsInitialized() const override { return initialized_; }
    void Schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& body) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void DismissAll() override;

    struct Pending {
        int id = 0;
        int64_t due = 0;  // UTC seconds
        std::string title;
        std::string body;
    };
    const std::vector<Pending>& pending() const { return pending_; }
    // One line, without markup or control characters.
    static std::string PlainText(const std::string& text);

private:
    void Load();
    void Store() const;
    void Tick();
    void Deliver(const Pending& p, bool missed);
    void ShowStrip(const Pending& p);

    bool initialized_ = false;
    std::vector<Pending> pending_;
    int systemId_ = 0;
    uint64_t generation_ = 0;
    Ref<GameObject> strip_;
    double stripUntil_ = 0;
};

}  // namespace engine
