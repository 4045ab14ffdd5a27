/*
 * Connects the parts that the picture lists share, numbers their items and controls the banner
 * around a showing. Bind needs the finished template tree, while BeforeShow and BeforeClose act as
 * a pair: one asks the screen root to turn the banner off, the other lets the root decide again.
 * PlaceName keeps no state of its own, so the caller holds the counter for unlisted names.
 */
#include "game/UILookList.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIControl.h"

namespace VantorGame {

void UILookList::Bind() {
    engine::GameObject& self = *gameObject();
    if (engine::GameObject* o = self.FindChild("Panel/List"))
        uiScrollView = engine::Ref<engine::ScrollRect>(o->GetComponent<engine::ScrollRect>());
    uiGrid = engine::Ref<engine::GameObject>(self.FindChild("Panel/List/Items"));
    if (engine::GameObject* o = self.FindChild("Panel/Done"))
        uiDoneBtn = engine::Ref<UIActiveButton>(o->GetComponent<UIActiveButton>());
    if (auto* b = uiDoneBtn.get()) b->onClick().AddListener([this] { OnCloseBtn(); });
    if (!uiGrid.get()) spdlog::warn("template: {} has no 'Panel/List/Items'; the list stays empty", self.name());
}

std::string UILookList::PlaceName(const std::vector<std::string>& sorted, const std::string& name, int& nextFree,
                                  int first) {
    auto it = std::find(sorted.begin(), sorted.end(), name);
    int place = 0;
    if (it != sorted.end()) {
        place = static_cast<int>(it - sorted.begin());
    } else {
        // With three sorted names, first = 1 and nextFree = 0, the name at index 1 gives "02",
        // while two unlisted names give 3 + 0 + 1 = "04" and then "05".
        place = static_cast<int>(sorted.size()) + nextFree++;
    }
    return engine::Format("{0:D2}", place + first);
}

void UILookList::BeforeShow() {
    if (UIControl* root = UIControl::Instance; root && root->onBanner) root->onBanner(false);
}

void UILookList::BeforeClose() {
    if (UIControl* root = UIControl::Instance) root->ShowBanner();
}

}  // namespace VantorGame
