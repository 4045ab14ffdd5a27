/*
 * Works out screen pixels per layout unit from the screen size, the chosen modes and a reference
 * size kept positive on both axes so that it can be divided by.
 */
#include "engine/render/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    if (r.x > 0 && r.y > 0) reference_ = r;
}

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constant_;
    // At least one pixel, so that the logarithms below stay finite.
    const float w = static_cast<float>(std::max(1, screenWidth));
    const float h = static_cast<float>(std::max(1, screenHeight));
    const float sx = w / reference_.x;
    const float sy = h / reference_.y;
    switch (matchMode_) {
        case MatchMode::ShortSide: return std::min(w, h) / std::min(reference_.x, reference_.y);
        // With sx 2, sy 0.5 and match_ 0.5 this gives 2^0 = 1, where a plain average would give
        // 1.25.
        case MatchMode::WidthOrHeight: return std::exp2(std::log2(sx) + (std::log2(sy) - std::log2(sx)) * match_);
        case MatchMode::Expand: return std::min(sx, sy);
        case MatchMode::Shrink: return std::max(sx, sy);
    }
    return 1;
}

}  // namespace engine
