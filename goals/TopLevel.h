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
    void Start() override { UpdateMedal(); }
    void OnDestroy() override;
    void Bind();
    void UpdateMedal();

private:
    bool bound_ = false;
};

}  // namespace VantorGame
