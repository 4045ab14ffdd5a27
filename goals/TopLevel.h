// The small medal badge of the main interface: level, picture and stars bar; its button opens the goals help.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace VantorGame {

// Lies on the top bar's full-screen layer, placed for the layout on "ui_layout_changed".
class TopLevel : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 83.4f;
    static constexpr float kBarHeight = 28.0f;

    engine::Ref<engine::Image> medal_Img;
    engine::Ref<engine::RectTransform> expBar;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Button> GuideGoals_Btn;
    std::function<void()> openGuide;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Bind();
    void UpdateMedal();
    // Portrait: centred over the bottom bar, between the deal's label and the wand; landscape: in
    // the figures' column under the moves.
    void OnLayoutChanged(int layout);

private:
    bool bound_ = false;
};

}  // namespace VantorGame
