/*
 * Computes easing curves from closed formulas and finds a curve by name. ApplyEase settles
 * progress at or beyond either end first, so 0 and 1 come out exact whatever the formulas round
 * to. ParseEase lowers only the given name, so the names in its table must be written in lower
 * case.
 */
#include "engine/anim/Ease.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The two halves meet at 0.5: the first gives 2 x 0.25 and the second 1 - 1 / 2, both 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            // Shifted so that u runs from -1 to 0. At t = 0.5 the result is about 1.088, already
            // past the target.
            const float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = back * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
    }
    // Reached only by a value that is not one of the enumerators.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> names[] = {
        {"linear", Ease::Linear},         {"insine", Ease::InSine},   {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},   {"inquad", Ease::InQuad},   {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},   {"incubic", Ease::InCubic}, {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"inback", Ease::InBack},   {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},
    };
    for (const auto& [n, e] : names) {
        // Equal lengths are what make indexing name by n's positions valid below.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i) same = n[i] == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return e;
    }
    return std::nullopt;
}

}  // namespace engine
