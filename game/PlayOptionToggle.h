// A toggle of a screen bound to one of the player's optional aids (PlayOptions), by the field's key.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Toggle;
}

namespace VantorGame {

// Sits on the object of a Toggle; template setting "option": the stored key ("winnableCheck").
// When its object becomes active it shows the stored value without reporting a change; a change
// by the player stores the new value at once.
class PlayOptionToggle : public engine::Behaviour {
public:
    std::string option;

    void Start() override;
    void OnEnable() override;

private:
    engine::Toggle* toggle_ = nullptr;
};

}  // namespace VantorGame
