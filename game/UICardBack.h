// The card-back list: every numbered card back the game has, the chosen one marked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/UILookList.h"

namespace VantorGame {

class UICardBackItem;

// The backs are the sprites "Card-Back-BG-01", "-02", ... up to the first missing number, made
// once, when the list first shows (template "Prefabs/UICardBack", see UILookList for its parts). A
// frame after each showing the back the table shows, when it is the player's choice, is marked.
// The three name lists (locked, display order, locked until an invitation) stay empty: every
// back is free and shown in number order.
class UICardBack : public UILookList {
public:
    static constexpr const char* kSpriteName = "Card-Back-BG-{0:D2}";

    std::vector<engine::Ref<UICardBackItem>> itemList;
    engine::Ref<UICardBackItem> currentSelected;  // not used
    std::vector<std::string> lockCardBack;
    std::vector<std::string> sortedCardBack;
    std::vector<std::string> inviteCardBack;

    void Bind();

    bool IsInInviteLockList(const std::string& name) const;
    bool IsInLockList(const std::string& name) const;
    bool IsShowNew(const std::string& name) const;
    // The after-show work again: the stored choice marked a frame later.
    void RefreshCardBack();
    // Makes the items (once).
    void ShowList();

protected:
    void BeforeShow() override;
    void AfterShow() override;

private:
    void DoSetSelectedItem();
};

}  // namespace VantorGame
