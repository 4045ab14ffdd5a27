// The panel that shows a month medal won in the daily calendar.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace VantorGame {

// Its figures "Panel/Medal0".."Medal2" (10 days, 20 days, every day of the month) and the panel's
// clip "GetMedal" on an Animation of its own object are found by name; missing ones are skipped.
class UIDaily30GetMedal : public UIDialog {
public:
    static constexpr const char* kClip = "GetMedal";

    std::array<engine::Ref<engine::GameObject>, 3> medals;
    engine::Ref<engine::Animation> ani;

    void Bind();
    // Shows the panel with only medal k's figure and plays its clip from the start.
    void ShowMedal(int medal);
    // Hides the panel at once.
    void Hide();

private:
    bool bound_ = false;
};

}  // namespace VantorGame
