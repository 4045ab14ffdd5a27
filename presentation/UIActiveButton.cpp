/*
 * Turns a press into listener calls and then into dialog steps on the shared action queue.
 */
#include "presentation/UIActiveButton.h"

#include "presentation/UIActionManager.h"

namespace VantorGame {

void UIActiveButton::Press() {
    if (!isActiveAndEnabled()) return;
    // A listener may destroy this button, so the reference is tested before a member is touched
    // again.
    const engine::Ref<UIActiveButton> self(this);
    clickEvent_.Invoke();
    if (!self.get() || destroyPending()) return;  // a listener took the button away
    UIActionManager* queue = UIActionManager::Instance();
    if (!queue) return;
    using T = UIAction::ActionType;
    bool queued = false;
    for (const auto& d : from) {
        // A dialog that is gone still adds a step, which completes without effect.
        queue->AppendQueue(d.get(), T::DIALOG_CLOSE, true);
        queued = true;
    }
    if (loading) {
        queue->AppendQueue(loading.get(), T::DIALOG_OPEN, true);
        queue->AppendQueue(loading.get(), T::DIALOG_CLOSE, true);
        queued = true;
    }
    for (const auto& d : to) {
        queue->AppendQueue(d.get(), T::DIALOG_OPEN, true);
        queued = true;
    }
    // If the queue is already running, this does nothing and the new steps wait their turn.
    if (queued) queue->RunQueue();
}

void UIActiveButton::OnPointerClick(engine::PointerEventData&) {
    if (interactable) Press();
}

}  // namespace VantorGame
