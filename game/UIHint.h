// The hint frame: a picture around the hinted cards, shining for an idle hint until a touch or 7 seconds.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Image;
}

namespace VantorGame {

// Lives on the frame object (child "Frame" holds the picture; without it the object's own image).
// The frame is 20 layout units wider and taller than the hinted cards.
class UIHint : public engine::Behaviour {
public:
    static constexpr float kMargin = 20;
    static constexpr int kShineSeconds = 7;

    engine::Image* uiHintSprite = nullptr;
    bool playAni = false;
    bool show = false;
    int32_t shiningTime = 0;

    void Awake() override;
    void Update() override;

    void Show(bool s);
    void SetSize(float width, float height);
    // World position.
    void SetPosition(engine::Vector3 pos);
    void PlayShiningAni(bool play);
    bool IsShowing() const;

private:
    void Bind();
};

}  // namespace VantorGame
