// The backdrop list: the built-in backdrops and the player's pictures of the backdrop folder, the one the table shows marked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/UILookList.h"

namespace VantorGame {

class UIBackdropItem;

// Template "Prefabs/UIBackdrop" (parts: see UILookList). The items are made on the first showing:
// the built-in backdrops in file order, named "01", "02", ..., then one item "00" per picture of
// the backdrop folder that can be read (read off the main thread, one after the other; a file that
// cannot be read is logged and left out). Later showings keep them: files added since are not
// picked up. After each showing the locks are set and the backdrop the table shows is marked.
class UIBackdrop : public UILookList {
public:
    std::vector<engine::Ref<UIBackdropItem>> itemList;

    void Bind();

    bool IsShowNew(const std::string& name) const;
    // The after-show work again.
    void RefreshBackdrop();
    // Whether the items of the first showing are all made.
    bool built() const { return built_; }

protected:
    void AfterShow() override;

private:
    void DoOnShow();
    // Marks the item of the backdrop the table shows, a frame later.
    void DoSetItemSelected();
    void SetLocksAndSelection();

    bool built_ = false;
};

}  // namespace VantorGame
