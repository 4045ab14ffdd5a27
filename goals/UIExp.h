// The flying star of a collected goal reward, an effect of the pool.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace VantorGame {

class UIExp : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    // "Open" for 1, else "Close".
    void PlayAnim(int num);
};

}  // namespace VantorGame
