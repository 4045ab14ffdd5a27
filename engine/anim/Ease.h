// Easing curves of tweens: map linear progress 0..1 to eased progress.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress for t in 0..1 (0 gives 0, 1 gives 1; the Back curves overshoot in between).
float ApplyEase(Ease ease, float t);
// "Linear", "OutBack", ... matched ignoring case; nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
