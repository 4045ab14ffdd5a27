// One row of the goals screen: the goal's text, progress bar and reward, and its go or collect button or collected mark.
#pragma once

// A row keeps the index of its held goal and reads the goal again at every fill, so it never holds
// on to a goal across an allotment. Bar: progress / baseNum of 240 units (clamped), 18 high up to 5
// units, 23 up to 10, else 26.

#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace VantorGame {

class UIGoals;
struct MissionSetting;

class GoalsItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 240.0f;

    engine::Ref<engine::Button> btnGo, btnCompent;
    engine::Ref<engine::GameObject> closing;
    engine::Ref<engine::RectTransform> uiBar;
    engine::Ref<engine::Text> uiProgress, MissionText, RewardText;
    engine::Ref<engine::GameObject> star;
    size_t index = 0;
    UIGoals* dialog = nullptr;

    void Bind();
    // Shows the held goal at index; a row past the held list hides.
    void Fill();
    const MissionSetting* Goal() const;

    static float BarWidth(float progress, int baseNum);
    static float BarHeight(float width) { return width <= 5 ? 18.0f : width <= 10 ? 23.0f : 26.0f; }
    // 3 for 3.0, 2.5 for 2.5.
    static std::string Number(float value);

private:
    bool bound_ = false;
};

}  // namespace VantorGame
