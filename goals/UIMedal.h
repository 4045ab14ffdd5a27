// The medal view at the top of the goals screen: level, medal picture, stars bar, and the flying star of a reward.
#pragma once

// The reward itself is booked by the goal model when it is collected (MissionManager::GetRecord);
// StartExpAnim only plays it: a star from the effect pool flies from the row to the medal (0.5 s
// wait, 0.8 s Catmull-Rom flight), then the bar runs through the reward's steps, 0.5 s each; a
// level-up fills the bar, and 0.5 s later shows the next level's medal and an empty bar that then
// grows. Widths are clamped to the full bar. While the view is hidden nothing plays.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "goals/ExpManager.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace VantorGame {

class UIMedal : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 516.0f;
    static constexpr float kBarHeight = 36.0f;
    // Sent when a reward's bar has run: the main interface's badge refreshes.
    static constexpr const char* UPDATE_MEDAL = "updateMedal";

    engine::Ref<engine::Image> medal_Img;
    engine::Ref<engine::Text> expProgress_Text;
    engine::Ref<engine::RectTransform> expBar;
    engine::Ref<engine::Text> LevelText;

    void Bind();
    void UpdateMedal();
    // Plays the booked gain with a star from start (world position); false when hidden.
    bool StartExpAnim(engine::Vector3 start, const ExpManager::Gain& gain);
    bool Playing() const { return playing_; }

    // One level's look in a view: picture, bar (clamped to fullWidth) and texts; nothing for a
    // level without a row.
    static void ShowLevel(int level, int stars, engine::Image* medal, engine::RectTransform* bar, float fullWidth,
                          float height, engine::Text* levelText, engine::Text* progress);
    static float BarWidth(int stars, int need, float fullWidth);

    bool playing_ = false;
};

}  // namespace VantorGame
