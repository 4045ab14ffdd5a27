// An axis-aligned rectangle given by its lower-left corner and size (y grows upwards).
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Derives corners, centre and hit tests from the stored corner and size, assuming neither size is
// negative.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict comparisons: rectangles spanning x 0 to 10 and 10 to 20 only touch and do not
    // overlap, though Contains() accepts x = 10 in both.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
