// An entry of a list screen, with its content object and a state refresh that screens override.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace VantorGame {

class UIItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mContent;
    virtual void UpdateState(bool /*on*/) {}
};

}  // namespace VantorGame
