// The transform of an interface object: a rectangle placed by anchors, pivot and size in its parent's.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

// Anchors and pivot are fractions of the parent's rectangle (0,0 lower left; 1,1 upper right).
// The anchored position is the pivot's offset from the anchor reference point, the point of the
// anchor box at the pivot's fractions. The size is the anchor box's size plus sizeDelta. A
// RectTransform whose parent is not one takes a parent rectangle of size zero at the origin (the
// canvas sets the root's size).
class RectTransform : public Transform {
public:
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    float anchoredZ() const { return z_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // Keeps the anchors and sets sizeDelta so that the size becomes the given one.
    void SetSize(Vector2 size);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Whether a world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{};
    float z_ = 0;
};

}  // namespace engine
