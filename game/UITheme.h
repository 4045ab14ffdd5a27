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
// (the games won), "Panel/List/Items" (uiListParent, with the toggle group) and "Panel/Done". The
// items are made on the first showing and filled again before every showing, so locks follow the
// wins.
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

protected:
    void BeforeShow() override;
    void BeforeClose() override;

private:
    BusListener<> themeListener_{this, [this] { OnThemeChanged(); }, 1};
    bool listening_ = false;
};

}  // namespace VantorGame
