// The theme list: one preview per theme of the theme table, the current one marked, locked ones with the wins they need.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/Messenger.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

class UIActiveButton;
class UIThemeItem;

// Its parts, found by name once its template is made (assets/Prefabs/UITheme.json): "Panel/Won"
// (the games won), "Panel/List/Items" (uiListParent, with the toggle group), "Panel/Done", and the
// buttons "Panel/Looks/CardBacks", ".../CardFaces" and ".../Backdrops", which open the card-back,
// card-face and backdrop lists over it (made beside it from their templates on first use, named
// "uiCardBack", "uiCardFront", "uiBackdrop"). The items are made on the first showing and filled
// again before every showing, so locks follow the wins.
class UITheme : public UIDialog {
public:
    std::vector<engine::Ref<UIThemeItem>> itemList;
    engine::Ref<UIThemeItem> currentSelected;
    engine::Ref<UIActiveButton> uiDoneBtn;
    engine::Ref<engine::GameObject> uiListParent;
    engine::Ref<engine::Text> gamewon;

    void Bind();
    void Awake() override;
    void OnDestroy() override;

    void ShowList();
    void OnThemeChanged();
    void OnCloseBtn() { Close(true); }
    void OnCardBackBtn();
    void OnCardFrontBtn();
    void OnBackdropBtn();

protected:
    void BeforeShow() override;
    void BeforeClose() override;

private:
    BusListener<> themeListener_{this, [this] { OnThemeChanged(); }, 1};
    bool listening_ = false;
};

}  // namespace VantorGame
