/*
 * Switches a view between configured states and turns a tap into a run of dialog actions.
 * SetStatus applies the chosen config's objects and remembers its index, which OnPointerClick
 * later uses to pick the dialogs. The index starts at 0, so a tap before the first SetStatus uses
 * config 0 if there is one.
 */
#include "presentation/UIStatusController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "presentation/UIAction.h"
#include "presentation/UIActionManager.h"

namespace VantorGame {

void UIStatusController::SetStatus(int index) {
    if (index < 0 || index >= static_cast<int>(statusConfigs.size())) return;
    const UIStatusConfig& config = statusConfigs[static_cast<size_t>(index)];
    for (const auto& o : config.objShow)
        if (o) o->SetActive(true);
    // Hiding comes second, so an object listed in both objShow and objHide ends up hidden.
    for (const auto& o : config.objHide)
        if (o) o->SetActive(false);
    currentStatus_ = index;
}

void UIStatusController::SetIndexText(int number) {
    engine::GameObject* holder = uiIndex.get();
    if (!holder) return;
    if (auto* text = holder->GetComponent<engine::Text>()) text->SetText(std::to_string(number));
}

void UIStatusController::OnPointerClick(engine::PointerEventData&) {
    if (!interactable || currentStatus_ < 0 || currentStatus_ >= static_cast<int>(statusConfigs.size())) return;
    UIActionManager* queue = UIActionManager::Instance();
    if (!queue) return;
    const UIStatusConfig& config = statusConfigs[static_cast<size_t>(currentStatus_)];
    using T = UIAction::ActionType;
    // The order of the appends is the order of the transition, and RunQueue comes after the last
    // one.
    if (config.from) queue->AppendQueue(config.from.get(), T::DIALOG_CLOSE, true);
    if (config.loading) {
        queue->AppendQueue(config.loading.get(), T::DIALOG_OPEN, true);
        queue->AppendQueue(config.loading.get(), T::DIALOG_CLOSE, true);
    }
    if (config.to) queue->AppendQueue(config.to.get(), T::DIALOG_OPEN, true);
    queue->RunQueue();
}

}  // namespace VantorGame
