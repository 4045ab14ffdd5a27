// Connects the goals, the medal badge and the magic wand to the main screen: their screens, buttons and the controller.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace VantorGame {

class UIBottom;
class UITop;

// Called once when the main screen's bars are bound (MainScreenBars). Starts the goal manager
// (allotment and the goal messages), gives the bottom bar its goals screen ("uIGoals", made on
// first use with its help "uiGoalsGuide") and its wand button (under the bar's wand anchor), puts
// the medal badge on the top bar, and lays the wand's overlay over the whole canvas, its last
// child, so that a use's figure and its catcher of taps cover the bars too. The fetch and reward
// dialogs ("uiFetchMagicWand", "uiMagicWandReward") are made under the canvas on first use.
class MainScreenGoals {
public:
    static void Bind(engine::GameObject* canvas, UIBottom* bottom, UITop* top);
    // The goals help, made on first use.
    static void OpenGuide(engine::GameObject* canvas);
};

}  // namespace VantorGame
