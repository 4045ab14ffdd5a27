/*
 * Carries out one interface step in two halves: Play starts it and CheckComplete is polled until
 * it reports the end. A SetActionObject overload first stores the type, the target and a text
 * argument; both halves then switch on that type and read the argument back with Number. Targets
 * are fetched anew through Alive at each use, because a dialog, animator or controller may go away
 * between the start and a later poll.
 */
#include "presentation/UIAction.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "presentation/UIDialog.h"
#include "presentation/UIStatusController.h"

namespace VantorGame {

namespace {

// The target while it lives and is not about to be destroyed.
template <class T>
T* Alive(const engine::Ref<T>& ref) {
    // The component and its object are tested separately, since either can be marked for
    // destruction alone.
    T* p = ref.get();
    return p && !p->destroyPending() && !p->gameObject()->destroyPending() ? p : nullptr;
}

double Number(const std::string& text) {
    double value = 0;
    // Parsing stops at the first character that does not fit, so "2.5s" gives 2.5 and "abc" gives
    // 0; the locale plays no part.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

}  // namespace

void UIAction::SetActionObject(UIDialog* target, ActionType actionType) {
    // The other target fields keep their values; the type decides which one is used.
    dialog.reset(target);
    type = actionType;
}

void UIAction::SetActionObject(engine::Animator* target, ActionType actionType, const std::string& stateName) {
    animator.reset(target);
    type = actionType;
    arg = stateName;
}

void UIAction::SetActionObject(UIStatusController* target, ActionType actionType, int wantedStatus) {
    stController.reset(target);
    type = actionType;
    arg = std::to_string(wantedStatus);
}

void UIAction::SetActionObject(ActionType actionType, float seconds) {
    if (actionType != ActionType::WAIT_FOR_SECONDS) return;
    type = actionType;
    // The shortest text that reads back as the same float, so 0.1f is stored as "0.1" and later
    // compared as the double 0.1.
    arg = fmt::format("{}", seconds);
}

UIDialog* UIAction::Dialog() const { return Alive(dialog); }
engine::Animator* UIAction::Animator() const { return Alive(animator); }
UIStatusController* UIAction::Controller() const { return Alive(stController); }

void UIAction::Play(bool playAnim) {
    switch (type) {
        case ActionType::DIALOG_OPEN:
        case ActionType::DIALOG_CLOSE:
            if (UIDialog* d = Dialog()) {
                // Set before the call, so code run by Show or Close already sees the step as
                // playing.
                status = ActionStatus::ACTION_PLAYING;
                if (type == ActionType::DIALOG_OPEN)
                    d->Show(playAnim);
                else
                    d->Close(playAnim);
            }
            break;
        case ActionType::ANIMATOR_PLAY:
            if (engine::Animator* a = Animator()) {
                status = ActionStatus::ACTION_PLAYING;
                // An earlier ANIMATOR_STOP leaves the animator disabled, so it is enabled before
                // playing.
                a->SetEnabled(true);
                a->Play(arg);
            }
            break;
        case ActionType::ANIMATOR_STOP:
            // Stopping has no duration: the step is idle at once and CheckComplete reports it
            // done.
            status = ActionStatus::ACTION_IDLE;
            if (engine::Animator* a = Animator()) a->SetEnabled(false);
            break;
        case ActionType::STATUS_CHANGE:
            if (UIStatusController* c = Controller()) {
                status = ActionStatus::ACTION_PLAYING;
                c->SetStatus(static_cast<int>(Number(arg)));
            }
            break;
        case ActionType::WAIT_FOR_SECONDS:
            startTime = engine::Time::time();
            status = ActionStatus::ACTION_PLAYING;
            break;
    }
}

bool UIAction::CheckComplete() {
    // Starting from true lets a step without a living target finish, so the queue cannot hang on
    // it.
    bool done = true;
    switch (type) {
        case ActionType::DIALOG_OPEN:
        case ActionType::DIALOG_CLOSE:
            if (UIDialog* d = Dialog()) done = d->state() == UIDialog::ReadyState::IDLE;
            break;
        case ActionType::ANIMATOR_PLAY:
            if (engine::Animator* a = Animator()) {
                const auto info = a->GetCurrentStateInfo(0);
                // Having left the state, or not being in it, also counts as done. A looping state
                // is done after its first pass, when the normalized time reaches 1.
                done = !info.IsName(arg) || info.normalizedTime >= 1.0f;
            }
            break;
        case ActionType::ANIMATOR_STOP: break;
        case ActionType::STATUS_CHANGE:
            if (UIStatusController* c = Controller()) done = c->currentStatus() == static_cast<int>(Number(arg));
            break;
        case ActionType::WAIT_FOR_SECONDS:
            // A 0.5 second wait whose frames add up to 0.4999999 passes here instead of taking one
            // more frame.
            done = engine::Time::time() - startTime >= Number(arg) - 1e-6;  // summed frame times round
            break;
    }
    if (done) status = ActionStatus::ACTION_IDLE;
    return done;
}

}  // namespace VantorGame
