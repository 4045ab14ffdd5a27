#include "presentation/UIAgeGroup.h"

#include <cmath>
#include <string>

#include "engine/render/Text.h"

namespace VantorGame {

void UIAgeGroup::chageAge() {
    const float value = slider ? slider() : 0.0f;
    // A value past an int's range (or not a number) reads as 0 rather than overflowing.
    const bool fits = std::isfinite(value) && std::fabs(value) < 2147483520.0f;
    if (auto* t = ageText.get()) t->SetText(std::to_string(fits ? static_cast<int>(value) : 0));
}

}  // namespace VantorGame
