// The base of everything drawn on a canvas: colour with alpha, the pointer-target flag and the draw hook.
#pragma once

#include "engine/anim/AlphaTarget.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class DrawContext;
class RectTransform;

// What reaches the screen is colour × crossFadeColor × crossFadeAlpha × the CanvasGroup alphas
// above. crossFade* belong to the controls' transitions (a button's tint, a toggle's checkmark)
// and leave the authored colour alone.
class Graphic : public Behaviour, public AlphaTarget {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The colour's alpha; clips and fades drive it (AlphaTarget).
    float alpha() const override { return color_.a; }
    void SetAlpha(float a) override { color_.a = a < 0 ? 0 : (a > 1 ? 1 : a); }
    Color crossFadeColor() const { return crossFadeColor_; }
    void SetCrossFadeColor(Color c) { crossFadeColor_ = c; }
    float crossFadeAlpha() const { return crossFadeAlpha_; }
    void SetCrossFadeAlpha(float a) { crossFadeAlpha_ = a; }
    // The colour drawn, before the groups' alpha.
    Color drawColor() const;

    // Whether the pointer hits this graphic (and stops there).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    // The local rectangle (that of the RectTransform; empty for a plain transform).
    Rect rect() const;
    // Whether a local point hits the graphic; the rectangle by default.
    virtual bool HitTest(Vector2 local) const;
    // The size the graphic would like, in layout units (for layout groups and fitters); negative
    // when it has no opinion.
    virtual Vector2 preferredSize() const { return {-1, -1}; }

    virtual void OnDraw(DrawContext& context) = 0;

private:
    Color color_ = Color::White();
    Color crossFadeColor_ = Color::White();
    float crossFadeAlpha_ = 1;
    bool raycastTarget_ = true;
};

}  // namespace engine
