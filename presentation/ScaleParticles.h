// Keeps particle effects authored for the table's canvas scale the same size on a canvas of another scale.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace VantorGame {

// When created it records, for each particle effect among its children (inactive ones included,
// in child order), the effect's start size (the upper end of its size range) times
// kAuthoredScale / s, where s is the x scale of the screen root's first canvas (`uiRoot`: the
// screen root's, else the nearest canvas above it); with s exactly kAuthoredScale, or no canvas,
// or s = 0, the sizes are recorded as they are. UpdateScale does nothing.
class ScaleParticles : public engine::Behaviour {
public:
    // World units per layout unit the effects are authored for.
    static constexpr float kAuthoredScale = 0.0015625f;

    std::vector<float> initialSizes;
    engine::Ref<engine::GameObject> uiRoot;
    float scaleRoot = 1;

    void Awake() override;
    void UpdateScale() {}

    // The recorded size of an effect of start size `size` under a canvas of x scale `canvasScale`.
    static float RecordedSize(float size, float canvasScale);
};

}  // namespace VantorGame
