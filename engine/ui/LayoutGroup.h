// The base of layout groups: padding and child alignment; places its active children each frame.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class RectTransform;

// Groups lay out in the LateUpdate phase (LayoutSystem), after the behaviours' LateUpdate, or at
// once through LayoutSystem::RebuildNow. Children placed by a group are anchored at the group's
// top-left corner; their pivots are kept. Axis 0 is the width, 1 the height.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
        float horizontal() const { return left + right; }
        float vertical() const { return top + bottom; }
    };

    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // The group's own sizes along an axis, from its children.
    virtual LayoutUtility::Sizes CalculateSizes(int axis) const = 0;
    // Places (and perhaps sizes) the children along an axis.
    virtual void SetChildren(int axis) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform* rectTransform() const;
    // Active children with a RectTransform that layout does not ignore, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // 0 at the left / top, 0.5 centre, 1 right / bottom.
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    // Puts the child's edge pos units from the group's left (axis 0) or top (axis 1) edge, and
    // sets its size there unless size is negative.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
