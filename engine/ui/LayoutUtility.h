// The sizes layout reads from an object: from its LayoutElement, its layout group or its graphic's content.
#pragma once

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    // Along axis 0 (width) or 1 (height). A layout group's sizes come from its children, a
    // graphic's preferred size from its content (a text's measure, a sprite's pixels); an enabled
    // LayoutElement's non-negative values override. preferred is never below min.
    static Sizes Get(const RectTransform& rect, int axis);
    static bool Ignored(const RectTransform& rect);
};

}  // namespace engine
