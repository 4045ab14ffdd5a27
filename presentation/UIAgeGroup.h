// An age slider's read-out: the slider's value as a whole number.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace VantorGame {

// The engine has no slider control yet: `slider` reads the slider's value (unset reads 0).
// chageAge writes the value cut toward zero to an integer into ageText (17.9 gives "17").
class UIAgeGroup : public engine::Behaviour {
public:
    std::function<float()> slider;
    engine::Ref<engine::Text> ageText;

    void chageAge();
};

}  // namespace VantorGame
