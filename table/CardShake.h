// Hears the end events of a card's shake and flip clips and hands them to the card.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"

namespace VantorGame {

// The clips end with the events "OnShakeStop" and "OnFlipStop" (see Prefabs/CardBase).
class CardShake : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    std::function<void()> cb;
    std::function<void()> flipCB;

    void OnShakeStop();
    void OnFlipStop();
    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace VantorGame
