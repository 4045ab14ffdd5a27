/*
 * Plays queued steps in order as a small state machine. RunQueue takes the front item and enters
 * ACTION_START, Step plays it and moves to ACTION_PLAYING, and LateUpdate polls it until
 * ACTION_COMPLETE pops it and calls RunQueue for the next; an empty queue leads to QUEUE_FINISHED
 * and the callback. ChangeReadyState with runNow handles the new state within the same call, so
 * ACTION_PLAYING is where the machine waits for a later frame.
 */
#include "presentation/UIActionManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace VantorGame {

using S = UIActionManager::ReadyState;
using T = UIAction::ActionType;

UIActionManager& UIActionManager::AppendQueue(UIDialog* dialog, T type, bool playAnim) {
    auto action = std::make_shared<UIAction>();
    action->SetActionObject(dialog, type);
    return AppendQueue(std::move(action), playAnim);
}

UIActionManager& UIActionManager::AppendQueue(std::shared_ptr<UIAction> action, bool playAnim) {
    // A null action is dropped here, so the rest of the class can use an item's action without
    // testing it.
    if (action) queue_.push_back({std::move(action), playAnim});
    return *this;
}

UIActionManager& UIActionManager::AppendQueue(engine::Animator* animator, T type, const std::string& stateName) {
    auto action = std::make_shared<UIAction>();
    action->SetActionObject(animator, type, stateName);
    return AppendQueue(std::move(action), true);
}

UIActionManager& UIActionManager::AppendQueue(UIStatusController* controller, T type, int status) {
    auto action = std::make_shared<UIAction>();
    action->SetActionObject(controller, type, status);
    return AppendQueue(std::move(action), true);
}

UIActionManager& UIActionManager::AppendQueue(T type, float seconds) {
    if (type != T::WAIT_FOR_SECONDS) return *this;
    auto action = std::make_shared<UIAction>();
    action->SetActionObject(type, seconds);
    return AppendQueue(std::move(action), true);
}

void UIActionManager::RunQueue() {
    if (state_ != S::IDLE) return;
    if (queue_.empty()) {
        // Running an empty queue still passes through QUEUE_FINISHED, so the completion callback
        // fires even when nothing was queued.
        ChangeReadyState(S::QUEUE_FINISHED, true);
        return;
    }
    // A copy: the item stays at the front until ACTION_COMPLETE, which lets RemoveQueue recognise
    // the step being played.
    current_ = queue_.front();
    ChangeReadyState(S::ACTION_START, true);
}

void UIActionManager::RemoveQueue(const std::shared_ptr<UIAction>& action) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const QueueItem& item) { return item.action == action; });
    if (it == queue_.end()) return;
    // The step being played ends at its next check, and the one after it follows.
    if (it == queue_.begin() && current_ && current_->action == action) current_.reset();
    queue_.erase(it);
}

UIActionManager& UIActionManager::OnQueueComplete(std::function<void()> callback) {
    onQueueComplete_ = std::move(callback);
    return *this;
}

void UIActionManager::ResetQueue() {
    queue_.clear();
    onQueueComplete_ = nullptr;
    // This forgets the step being played without undoing it; a dialog that began to open goes on
    // by itself.
    current_.reset();
    ChangeReadyState(S::IDLE, false);
}

void UIActionManager::LateUpdate() {
    if (state_ == S::ACTION_PLAYING) Step();
}

void UIActionManager::ChangeReadyState(ReadyState next, bool runNow) {
    if (current_) spdlog::info("Queue item:{}", engine::EnumName(current_->action->type));
    spdlog::info("UIActionManager:{}", engine::EnumName(next));
    // Entering the state already in force does nothing beyond the log lines, so its work is not
    // run twice.
    if (next == state_) return;
    state_ = next;
    if (runNow) Step();
}

void UIActionManager::Step() {
    switch (state_) {
        case S::ACTION_START:
            if (!current_) {
                ChangeReadyState(S::ACTION_COMPLETE, true);
                return;
            }
            {
                const QueueItem item = *current_;  // the step may reset the queue
                item.action->Play(item.playAnim);
            }
            // If Play reset the queue, the state is IDLE by now and must stay so; moving on
            // regardless would mark an empty queue as running.
            if (state_ == S::ACTION_START) ChangeReadyState(S::ACTION_PLAYING, false);
            break;
        case S::ACTION_PLAYING:
            if (!current_ || current_->action->CheckComplete()) ChangeReadyState(S::ACTION_COMPLETE, true);
            break;
        case S::ACTION_COMPLETE:
            // RunQueue below refuses to start from any state but IDLE, so this comes first.
            ChangeReadyState(S::IDLE, false);
            // The item just played, unless it was taken out of the queue meanwhile.
            if (current_ && !queue_.empty() && queue_.front().action == current_->action) queue_.pop_front();
            current_.reset();
            RunQueue();
            break;
        case S::QUEUE_FINISHED:
            if (onQueueComplete_) {
                // Moved out because ResetQueue clears the member. The reset also returns the state
                // to IDLE, without which a RunQueue inside the callback would be ignored.
                auto callback = std::move(onQueueComplete_);
                ResetQueue();
                callback();
            } else {
                ChangeReadyState(S::IDLE, false);
            }
            break;
        case S::IDLE: break;
    }
}

}  // namespace VantorGame
