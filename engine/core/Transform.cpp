/*
 * Derives world values by walking up the parent chain on each call; nothing is cached, so a change
 * to an ancestor shows at once and the cost grows with depth. The x and y parts go through the
 * affine map, while z is summed separately.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

Affine2D Transform::LocalToParent() const {
    const Vector3 p = localPosition();
    return Affine2D::TRS(p.xy(), localRotation_, localScale_.xy());
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalToParent();
    // Each parent's map multiplies from the left, so a point passes through the innermost
    // transform first.
    for (Transform* t = parent(); t; t = t->parent()) m = t->LocalToParent() * m;
    return m;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    if (!p) return localPosition();
    return p->TransformPoint(localPosition());
}

// The world point is taken into the parent's space, since that is what the local position is
// stored in.
void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
    float r = localRotation_;
    for (Transform* t = parent(); t; t = t->parent()) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = parent();
    localRotation_ = worldDegrees - (p ? p->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const Affine2D m = LocalToWorld();
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    float sz = localScale_.z;
    for (Transform* t = parent(); t; t = t->parent()) sz *= t->localScale_.z;
    return {m.Determinant() < 0 ? -sx : sx, sy, sz};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 p = LocalToWorld().Apply(local.xy());
    float z = local.z + localPosition().z;
    for (Transform* t = parent(); t; t = t->parent()) z += t->localPosition().z;
    return {p, z};
}

// Undoes TransformPoint, taking off the same z offsets that it adds.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector2 p = WorldToLocal().Apply(world.xy());
    float z = world.z - localPosition().z;
    for (Transform* t = parent(); t; t = t->parent()) z -= t->localPosition().z;
    return {p, z};
}

}  // namespace engine
