// Keeps the new-game menu's rows of aids, stacked above its box, inside the screen.
#pragma once

#include "engine/core/Behaviour.h"

namespace VantorGame {

// Sits on the rows' object, a child of the menu's box with its pivot on its lower edge. Late in
// each frame it measures the active rows against the room between the box and the top of the
// menu's screen (less a margin) and scales them down, from their lower edge, as far as it takes
// to fit (never up, never below kSmallest); a square window leaves little room above the box.
class MenuAidsFit : public engine::Behaviour {
public:
    static constexpr float kMarginUnits = 8;
    static constexpr float kSmallest = 0.4f;

    void LateUpdate() override;
};

}  // namespace VantorGame
