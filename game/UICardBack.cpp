/*
 * Fills the card-back grid with one item per numbered sprite and marks the stored choice.
 * BeforeShow makes the items through ShowList; AfterShow starts a routine that sets or clears the
 * mark on each of them. The sorted name list only steers the object names, while the two lock
 * lists only steer IsShowNew.
 */
#include "game/UICardBack.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "game/UICardBackItem.h"
#include "presentation/SpriteCache.h"
#include "settings/GameSetting.h"
#include "settings/TableLook.h"

namespace VantorGame {

namespace {

bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void UICardBack::Bind() { UILookList::Bind(); }

void UICardBack::BeforeShow() {
    // Made on the first showing, so that the list's layout places them.
    ShowList();
    UILookList::BeforeShow();
}

void UICardBack::ShowList() {
    engine::GameObject* grid = uiGrid.get();
    const SpriteCache& cache = SpriteCache::Get();
    // A filled list ends the call here, so later showings reuse the items; a list that stayed
    // empty is tried again next time.
    if (!grid || !itemList.empty()) return;
    // The numbering must have no gap: with sprites 01, 02 and 04 the loop stops at 3, and 04 gets
    // no item.
    for (int n = 1;; ++n) {
        const std::string name = engine::Format(kSpriteName, n);
        if (!cache.GetSprite(name)) break;
        UICardBackItem* item = UICardBackItem::Create(grid);
        if (!item) break;
        item->SetTexture(name);
        item->SetLock(UILookItem::LOCK_TYPE::none);
        spdlog::info("spriteName = {}", name);
        itemList.emplace_back(item);
    }
    // Shared by the whole loop, so that items missing from sortedCardBack take successive places.
    int nextFree = 0;
    for (auto& ref : itemList)
        if (UICardBackItem* item = ref.get())
            item->gameObject()->SetName(PlaceName(sortedCardBack, item->textureName(), nextFree, 0));
}

bool UICardBack::IsInInviteLockList(const std::string& name) const { return Has(inviteCardBack, name); }
bool UICardBack::IsInLockList(const std::string& name) const { return Has(lockCardBack, name); }

bool UICardBack::IsShowNew(const std::string& name) const {
    const GameSetting& setting = GameSetting::Get();
    // The lock list is asked first, so a name in both lists follows newCardbackNotice.
    if (IsInLockList(name)) return setting.newCardbackNotice == 1;
    if (IsInInviteLockList(name)) return setting.newInviteCardbackNotice == 1;
    return false;
}

void UICardBack::AfterShow() { RefreshCardBack(); }

void UICardBack::RefreshCardBack() { DoSetSelectedItem(); }

void UICardBack::DoSetSelectedItem() {
    engine::Routines::Start(gameObject(), [this]() -> engine::Routine {
        co_await engine::NextFrame();
        const GameSetting& setting = GameSetting::Get();
        // Only a back the player chose is marked: while the table follows the theme, none is.
        const std::string chosen = TableLook::CardBackChosen() ? setting.cardback : std::string();
        for (auto& ref : itemList) {
            UICardBackItem* item = ref.get();
            if (!item) continue;
            // With no choice this fails for every item, which also clears a mark left from an
            // earlier showing.
            if (!chosen.empty() && item->textureName() == chosen)
                item->SetSelect();
            else
                item->ClearSelect();
        }
    });
}

}  // namespace VantorGame
