// The daily calendar's help: a few pages paged with previous, next, continue and confirm.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace VantorGame {

// Pages are the children of "Panel/Pages" in order; the buttons "Panel/Prev", "Panel/Next",
// "Panel/Continue", "Panel/Confirm". Previous and next wrap around; continue goes to the next page
// and, on the last, back to the first and closes; confirm closes. The page is kept between
// openings and starts at 0 when the dialog is made.
class UIDailyInfo : public UIDialog {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;
    int index = 0;

    void Bind();
    void ShowPage(int page);
    void OnPrev() { ShowPage(index - 1); }
    void OnNext() { ShowPage(index + 1); }
    void OnContinue();
    void OnConfirm() { Close(true); }

protected:
    void BeforeShow() override { ShowPage(index); }

private:
    bool bound_ = false;
};

}  // namespace VantorGame
