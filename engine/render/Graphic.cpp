/*
 * Combines a graphic's own colour with its cross-fade colour and supplies the default rectangle
 * and hit test.
 */
#include "engine/render/Graphic.h"

#include "engine/core/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
    return {color_.r * crossFadeColor_.r, color_.g * crossFadeColor_.g, color_.b * crossFadeColor_.b,
            color_.a * crossFadeColor_.a * crossFadeAlpha_};
}

// Null when the transform is not a RectTransform; rect() relies on that.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Graphic::rect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

bool Graphic::HitTest(Vector2 local) const { return rect().Contains(local); }

}  // namespace engine
