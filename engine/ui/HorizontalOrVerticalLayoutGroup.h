// Lays children out in a row or a column: spacing, child alignment, controlled and expanded sizes.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// With childControl* on, the group sets the children's sizes on that axis: along the row from
// their minimum towards their preferred size as room allows, and any room left shared by
// flexible size (childForceExpand* makes every child flexible); across the row the group's
// inner size within the child's minimum and preferred (or flexible) size. With it off a
// child keeps its size and is only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlSize(bool width, bool height) { control_[0] = width, control_[1] = height; }
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpand(bool width, bool height) { expand_[0] = width, expand_[1] = height; }

    LayoutUtility::Sizes CalculateSizes(int axis) const override;
    void SetChildren(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutUtility::Sizes ChildSizes(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

}  // namespace engine
