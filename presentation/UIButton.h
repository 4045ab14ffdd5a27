// The engine's button with a flag saying whether it has a click sound; a click is handled as by the button.
#pragma once

#include "engine/ui/Button.h"

namespace VantorGame {

class UIButton : public engine::Button {
public:
    bool hasSound = true;
};

}  // namespace VantorGame
