// The nine alignments of a text in its rectangle (and of children in a layout group).
#pragma once

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor's horizontal fraction: 0 left, 0.5 centre, 1 right.
constexpr float AnchorFractionX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// The anchor's vertical fraction with y up: 1 upper, 0.5 middle, 0 lower.
constexpr float AnchorFractionY(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
