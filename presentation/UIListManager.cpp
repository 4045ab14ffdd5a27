/*
 * Makes one item per configured status when the component starts, or earlier if code calls
 * CreateItems, after which Start does nothing.
 */
#include "presentation/UIListManager.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ScreenTemplate.h"
#include "presentation/UIStatusController.h"

namespace VantorGame {

void UIListManager::Start() {
    if (!created_) CreateItems();
}

void UIListManager::CreateItems() {
    // Only Start checks this flag; calling CreateItems directly a second time appends another full
    // set of items.
    created_ = true;
    engine::GameObject* parent = uiListParent.get();
    if (!parent) parent = gameObject();
    for (size_t i = 0; i < statusConfig.size(); ++i) {
        engine::GameObject* item = engine::ScreenTemplate::Instantiate(itemTemplate, parent);
        // All entries share one template, so the remaining ones would fail too.
        if (!item) return;  // the template is missing: logged once by the loader
        auto* controller = item->GetComponent<UIStatusController>();
        if (!controller) {
            engine::Check::Recover("list", "the item '{}' has no UIStatusController; its state is left as made",
                                   itemTemplate);
            continue;
        }
        controller->SetStatus(statusConfig[i]);
        controller->SetIndexText(static_cast<int>(i) + 1);
    }
}

}  // namespace VantorGame
