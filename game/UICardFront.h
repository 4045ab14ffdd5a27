// The card-face style switch: the classic faces or the large-print ones, taken by the cards at the next start.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace VantorGame {

class UIActiveButton;

// Its parts (assets/Prefabs/UICardFront.json): the toggles "Panel/Styles/Classic" and
// "Panel/Styles/Large" (one group, in style order), the mark "Panel/Styles/Select" (it moves onto the
// chosen style) and "Panel/Done". The first style's toggle decides: on stores style 0, off style 1
// ("style"), and "card_front_changed" is announced. Showing the screen sets the toggles from the
// setting and stores nothing. Below the styles, "Panel/FourColor" and "Panel/LargeIndex" switch
// the face options of the same names (PlayOptionToggle), which the table shows at once.
class UICardFront : public UIDialog {
public:
    std::vector<engine::Ref<engine::Toggle>> uiCardFrontList;
    engine::Ref<engine::GameObject> uiSelect;
    engine::Ref<UIActiveButton> uiDoneBtn;

    void Bind();
    void OnCardFrontChanged(bool on);
    void OnCloseBtn() { Close(true); }

protected:
    void BeforeShow() override;
    void BeforeClose() override;

private:
    // Puts the mark on the style's toggle.
    void MarkStyle(int style);
};

}  // namespace VantorGame
