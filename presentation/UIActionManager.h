// The interface's action queue: plays dialog, animator, status and wait steps one after another.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Singleton.h"
#include "presentation/UIAction.h"

namespace VantorGame {

// One step starts at RunQueue (or when the step before it ends) and is checked for its end once a
// frame in the late phase, so each step takes at least until the late phase after it started.
// Items appended while the queue runs are played in turn; RunQueue while it runs does nothing.
// The completion callback runs once when the queue runs empty, after the queue has been reset, so
// it may fill and run the queue again.
class UIActionManager : public engine::Singleton<UIActionManager> {
public:
    enum class ReadyState { ACTION_START = 0, ACTION_PLAYING = 1, ACTION_COMPLETE = 2, QUEUE_FINISHED = 3, IDLE = 4 };
    struct QueueItem {
        std::shared_ptr<UIAction> action;
        bool playAnim = true;
    };

    UIActionManager& AppendQueue(UIDialog* dialog, UIAction::ActionType type, bool playAnim);
    UIActionManager& AppendQueue(std::shared_ptr<UIAction> action, bool playAnim);
    UIActionManager& AppendQueue(engine::Animator* animator, UIAction::ActionType type, const std::string& stateName);
    UIActionManager& AppendQueue(UIStatusController* controller, UIAction::ActionType type, int status);
    // Appends nothing unless type is WAIT_FOR_SECONDS.
    UIActionManager& AppendQueue(UIAction::ActionType type, float seconds);

    void RunQueue();
    // Takes the first queued item holding this action out; the step playing it, if it is one, ends.
    void RemoveQueue(const std::shared_ptr<UIAction>& action);
    bool IsQueueRunning() const { return state_ != ReadyState::IDLE; }
    UIActionManager& OnQueueComplete(std::function<void()> callback);
    void ResetQueue();
    void Init() {}

    ReadyState state() const { return state_; }
    const std::deque<QueueItem>& queue() const { return queue_; }
    const std::optional<QueueItem>& currentQueueItem() const { return current_; }

    void LateUpdate() override;

private:
    void ChangeReadyState(ReadyState next, bool runNow);
    void Step();

    std::deque<QueueItem> queue_;
    std::function<void()> onQueueComplete_;
    std::optional<QueueItem> current_;
    ReadyState state_ = ReadyState::IDLE;
};

}  // namespace VantorGame

template <>
struct engine::EnumNames<VantorGame::UIActionManager::ReadyState> {
    using S = VantorGame::UIActionManager::ReadyState;
    static constexpr std::pair<S, const char*> values[] = {
        {S::ACTION_START, "ACTION_START"},
        {S::ACTION_PLAYING, "ACTION_PLAYING"},
        {S::ACTION_COMPLETE, "ACTION_COMPLETE"},
        {S::QUEUE_FINISHED, "QUEUE_FINISHED"},
        {S::IDLE, "IDLE"},
    };
};
