// The goals screen: the three held goals as rows, the medal view, when goals refresh, and the help.
#pragma once

// Opening: the banner hides, the refresh text is "UpdateMissionTime" with 13:00, the rows are made
// (one per held goal, from "Prefabs/ItemGoals", named "Goal0".."Goal2") or, when the held list has another length, made
// again; every row is filled from the held goal at its index; the medal view refreshes.
// Collect books the reward in the model at the tap (the mark, the stars and the level in one store
// write) and then plays the star and the bar. Go: a daily goal opens the calendar; a normal goal
// during a daily challenge starts a new normal game; then the screen closes. Closing with a
// completed goal still waiting keeps the goals button's call; otherwise "uibuttonGoalanim"
// ("GoalsTipOff", "Idle1") goes out; the banner comes back through the screen root's rule.
//
// Layout ("ui_layout_changed"; 0 portrait, 1 landscape): the panel 660 × 760 at (0, 0) or
// 700 × 570 at (-20, 0); the rows' box 540 or 331 high, spacing 20 or 12, filling the height only
// in landscape. The refresh text keeps its place at the panel's foot in both.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/BusListener.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace VantorGame {

class GoalsItem;
class UIMedal;

class UIGoals : public UIDialog {
public:
    static constexpr const char* kRowTemplate = "Prefabs/ItemGoals";

    struct Hooks {
        std::function<void()> openCalendar;
        std::function<void()> startNewGame;  // a new normal (winning) deal
        std::function<bool()> isDailyGame;   // the game on the table is a daily challenge
        std::function<void()> showBanner;    // the screen root's banner rule
        std::function<void()> hideBanner;
        std::function<void()> openGuide;  // the help dialog
    };

    engine::Ref<engine::GameObject> ParentBox;
    engine::Ref<engine::Button> btnHlep, btnClos;
    engine::Ref<UIMedal> uIMedal;
    engine::Ref<engine::Text> desText;
    std::vector<engine::Ref<GoalsItem>> items;
    engine::Ref<engine::RectTransform> uiPrant;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::RectTransform> describe;
    Hooks hooks;

    void Bind();
    void OnLayoutChanged(int layout);
    void RefreshRows();
    void OnGo(size_t index);
    void OnCollect(size_t index);
    void OnClose();
    void OnDestroy() override;

protected:
    void BeforeShow() override;
    void BeforeClose() override;

private:
    bool bound_ = false;
    int layout_ = -1;
    VantorSDK::BusListener<int> layoutListener_{this, [this](int layout) { OnLayoutChanged(layout); }};
};

}  // namespace VantorGame
