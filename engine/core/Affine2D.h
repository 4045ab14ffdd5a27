// A 2-D affine map (scale, rotation, translation) from an object's space to its parent's or the world.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    // Scale, then rotate by degrees counter-clockwise, then translate.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this ∘ other: apply other first.
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

}  // namespace engine
