/*
 * Computes and applies a single line of children, with one code path for rows and columns. Each
 * axis is either along the line, where sizes add up, or across it, where the largest child
 * decides. ChildSizes feeds both the totals in CalculateSizes and the placement in SetChildren, so
 * the two agree on what each child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace engine {

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutUtility::Sizes s;
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so it is never squeezed in the totals. Force expand still gives it a flexible share of at
    // least 1, which widens its slot but not the child.
    if (!control_[axis]) {
        s.min = s.preferred = Along(child.size(), axis);
    } else {
        s = LayoutUtility::Get(child, axis);
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::CalculateSizes(int axis) const {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // True for the width of a column and the height of a row.
    const bool across = vertical_ != (axis == 1);
    LayoutUtility::Sizes total{pad, pad, 0};
    const auto children = LayoutChildren();
    for (const RectTransform* c : children) {
        const auto s = ChildSizes(*c, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a spacing after every child, so the last one is removed: widths 50 and 70 with
    // spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150. An empty group has none to remove.
    if (!across && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildren(int axis) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = Along(self->rect().size(), axis);
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool across = vertical_ != (axis == 1);
    const auto children = LayoutChildren();
    const float align = AlignmentOnAxis(axis);

    if (across) {
        const float inner = size - pad;
        for (RectTransform* c : children) {
            const auto s = ChildSizes(*c, axis);
            const float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space);
            if (control_[axis]) {
                SetChildAlongAxis(*c, axis, start, space);
            } else {
                const float own = Along(c->size(), axis);
                SetChildAlongAxis(*c, axis, start + (space - own) * align, own);
            }
        }
        return;
    }

    const auto totals = CalculateSizes(axis);
    float pos = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0;
    // Room beyond the preferred total goes to flexible children by weight: 100 spare over a
    // flexible total of 2 is 50 per unit. If nothing is flexible, the whole line is shifted by the
    // alignment instead; pad is subtracted there because StartOffset adds it again.
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        if (totals.flexible == 0)
            pos = StartOffset(axis, totals.preferred - pad);
        else
            perFlexible = surplus / totals.flexible;
    }
    float minToPreferred = 0;
    // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Equal totals would divide by zero. Below the minimum it stays 0, so children keep their
    // minimum and run past the edge.
    if (totals.min != totals.preferred)
        minToPreferred = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        const auto s = ChildSizes(*c, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control_[axis]) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned inside its slot: 80 wide in a slot of 120,
            // centred, it moves 20.
            const float own = Along(c->size(), axis);
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * align, own);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
