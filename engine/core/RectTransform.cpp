/*
 * Derives position and size from the parent's rectangle on each call and stores no results, so a
 * parent's change shows at once. The setters for local position and size solve the same formulas
 * backwards for the stored offsets.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vector2 lo = pr.min() + Vector2::Scale(pr.size(), anchorMin_);
    const Vector2 hi = pr.min() + Vector2::Scale(pr.size(), anchorMax_);
    // For a parent from x -100 to 100, anchors 0 and 1 and pivot 0.25, the reference is -100 + 200
    // * 0.25 = -50.
    return lo + Vector2::Scale(hi - lo, pivot_);
}

Vector3 RectTransform::localPosition() const { return {AnchorReference() + anchoredPosition_, z_}; }

void RectTransform::SetLocalPosition(Vector3 p) {
    anchoredPosition_ = p.xy() - AnchorReference();
    z_ = p.z;
}

Vector2 RectTransform::size() const {
    const Rect pr = ParentRect();
    // Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180.
    return Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(Vector2 wanted) {
    const Rect pr = ParentRect();
    sizeDelta_ = wanted - Vector2::Scale(pr.size(), anchorMax_ - anchorMin_);
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    const Affine2D m = LocalToWorld();
    const float z = position().z;
    out[0] = {m.Apply({r.x, r.y}), z};
    out[1] = {m.Apply({r.x, r.y + r.height}), z};
    out[2] = {m.Apply({r.x + r.width, r.y + r.height}), z};
    out[3] = {m.Apply({r.x + r.width, r.y}), z};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Affine2D inv = WorldToLocal();
    return rect().Contains(inv.Apply(world));
}

}  // namespace engine
