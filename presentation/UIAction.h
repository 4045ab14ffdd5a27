// One step of the interface's action queue: open or close a dialog, play or stop an animator, change a view's state, wait.
#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace VantorGame {

class UIDialog;
class UIStatusController;

// A step whose target is missing (never set, or destroyed since) does nothing and counts as
// complete. `arg` holds the animator state, the wanted status or the seconds, as text; text that
// is not a number reads as 0.
class UIAction {
public:
    enum class ActionType {
        DIALOG_OPEN = 0,
        DIALOG_CLOSE = 1,
        ANIMATOR_PLAY = 2,
        ANIMATOR_STOP = 3,
        STATUS_CHANGE = 4,
        WAIT_FOR_SECONDS = 5,
    };
    enum class ActionStatus { ACTION_IDLE = 0, ACTION_PLAYING = 1 };

    ActionType type = ActionType::DIALOG_OPEN;
    ActionStatus status = ActionStatus::ACTION_IDLE;
    engine::Ref<UIDialog> dialog;
    engine::Ref<engine::Animator> animator;
    engine::Ref<UIStatusController> stController;
    std::string arg;
    double startTime = 0;  // engine seconds at which a wait began (kept whole, so long runs wait exactly)

    void SetActionObject(UIDialog* target, ActionType actionType);
    void SetActionObject(engine::Animator* target, ActionType actionType, const std::string& stateName);
    void SetActionObject(UIStatusController* target, ActionType actionType, int wantedStatus);
    // Ignored unless actionType is WAIT_FOR_SECONDS.
    void SetActionObject(ActionType actionType, float seconds);

    void ChangeStatus(ActionStatus next) { status = next; }
    void Play(bool playAnim);
    // True (and the status back to ACTION_IDLE) once the step has done its work.
    bool CheckComplete();

private:
    UIDialog* Dialog() const;
    engine::Animator* Animator() const;
    UIStatusController* Controller() const;
};

}  // namespace VantorGame

template <>
struct engine::EnumNames<VantorGame::UIAction::ActionType> {
    using T = VantorGame::UIAction::ActionType;
    static constexpr std::pair<T, const char*> values[] = {
        {T::DIALOG_OPEN, "DIALOG_OPEN"},     {T::DIALOG_CLOSE, "DIALOG_CLOSE"},
        {T::ANIMATOR_PLAY, "ANIMATOR_PLAY"}, {T::ANIMATOR_STOP, "ANIMATOR_STOP"},
        {T::STATUS_CHANGE, "STATUS_CHANGE"}, {T::WAIT_FOR_SECONDS, "WAIT_FOR_SECONDS"},
    };
};
