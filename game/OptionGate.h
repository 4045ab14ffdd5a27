// Shows part of a screen only while one of the player's optional aids (PlayOptions) is on.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace VantorGame {

// Template settings "option" (a PlayOptions key) and "target" (the path of a child). Each frame
// the child is active exactly while the option is on, so a screen without the aid looks as it
// always did.
class OptionGate : public engine::Behaviour {
public:
    std::string option;
    std::string target;

    void Update() override;
};

}  // namespace VantorGame
