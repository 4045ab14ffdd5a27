// The language list: one item per language of the localization table, the current one marked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace VantorGame {

class UIActiveButton;
class UILanguageItem;

// Its parts, found by name once its template is made (assets/Prefabs/UISelectLanguage.json): "Panel/List" (the
// scroll view) with "Panel/List/Items" (uiTable, carrying the toggle group), "Panel/Done". The items
// are made once, in the table's language order; showing the list turns on the current language's
// item, which (while the setting "language" is still empty) stores it as the player's choice.
class UISelectLanguage : public UIDialog {
public:
    engine::Ref<engine::GameObject> uiTable;
    engine::Ref<engine::ScrollRect> uiScrollview;
    engine::Ref<UIActiveButton> uiConfirmBtn;
    std::string currentLanguage;
    engine::Ref<UILanguageItem> selectedItem;
    int uiOrientation = 0;
    std::vector<engine::Ref<UILanguageItem>> itemList;

    // Finds the parts; the template calls it once its tree exists.
    void Bind();
    // Makes the items, once (on the first showing, so that the list's layout places them).
    void MakeItems();
    void OnConfirmBtn() { Close(true); }

protected:
    void BeforeShow() override;
};

}  // namespace VantorGame
