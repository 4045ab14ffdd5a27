/*
 * Fills the grid with one item per language and turns on the current language's item on each
 * showing. Bind has to come first, as MakeItems does nothing without the grid. BeforeShow makes
 * the items and then marks one, in that order, so the first showing already has its mark.
 */
#include "game/UISelectLanguage.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/UILanguageItem.h"
#include "presentation/UIActiveButton.h"
#include "settings/Localization.h"

namespace VantorGame {

void UISelectLanguage::Bind() {
    engine::GameObject& self = *gameObject();
    uiTable = engine::Ref<engine::GameObject>(self.FindChild("Panel/List/Items"));
    if (engine::GameObject* o = self.FindChild("Panel/List"))
        uiScrollview = engine::Ref<engine::ScrollRect>(o->GetComponent<engine::ScrollRect>());
    if (engine::GameObject* o = self.FindChild("Panel/Done"))
        uiConfirmBtn = engine::Ref<UIActiveButton>(o->GetComponent<UIActiveButton>());
    if (auto* b = uiConfirmBtn.get()) b->onClick().AddListener([this] { OnConfirmBtn(); });
    if (!uiTable.get()) spdlog::warn("template: UISelectLanguage has no 'Panel/List/Items'; the list stays empty");
}

void UISelectLanguage::MakeItems() {
    // A filled list is never rebuilt, so languages added to the table later do not appear. If no
    // item could be made, the next showing tries again.
    if (!uiTable.get() || !itemList.empty()) return;
    for (const std::string& name : Localization::Table().languages())
        if (UILanguageItem* item = UILanguageItem::Create(uiTable.get(), name)) itemList.emplace_back(item);
}

void UISelectLanguage::BeforeShow() {
    MakeItems();
    // Names must match exactly; when none does, the toggles keep their previous state.
    const std::string& current = Localization::Table().currentLanguage();
    for (auto& ref : itemList)
        if (UILanguageItem* item = ref.get(); item && item->countryName() == current) item->SetSelect();
}

}  // namespace VantorGame
