/*
 * Builds, combines and inverts 2-D maps held as a 2x2 linear part (a, b, c, d) plus a translation.
 * For example, TRS with 90 degrees and scale (2, 1) sends (1, 0) to about (0, 2).
 */
#include "engine/core/Affine2D.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
    Affine2D m;
    if (degrees == 0.0f) {
        m.a = s.x;
        m.d = s.y;
    } else {
        const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
    }
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    // The other map's translation passes through this map's linear part before tx and ty are
    // added.
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    // A map that flattens an axis, such as scale (0, 1), has no inverse and yields the identity.
    if (det == 0.0f) return Identity();
    const float inv = 1.0f / det;
    Affine2D m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Uses the linear part inverted just above, so it must come after it: scale 2 with tx 10 gives
    // a = 0.5 and tx = -5.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace engine
