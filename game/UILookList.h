// The shared frame of the card-back and backdrop lists: a grid of pictures in a scroll view and a done button.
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

// Its parts, found by name once its template is made: "Panel/List" (the scroll view),
// "Panel/List/Items" (the grid, with the toggle group the items join) and "Panel/Done". The banner
// hides while a list shows and follows the screen root's rule again once it closes.
class UILookList : public UIDialog {
public:
    engine::Ref<engine::ScrollRect> uiScrollView;
    engine::Ref<engine::GameObject> uiGrid;
    engine::Ref<UIActiveButton> uiDoneBtn;

    void Bind();
    void OnCloseBtn() { Close(true); }

    // The object name of an item by its display place ("{0:D2}" of place + first): its index in
    // sorted when listed there, else the next free number after sorted's (nextFree counts them).
    static std::string PlaceName(const std::vector<std::string>& sorted, const std::string& name, int& nextFree,
                                 int first);

protected:
    void BeforeShow() override;
    void BeforeClose() override;
};

}  // namespace VantorGame
