// How a screen-space canvas scales its layout units to the window: by default the short side is 720 units.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // ShortSide: the screen's short side spans the reference's short side (portrait and landscape
    // alike). WidthOrHeight: blends matching the width (0) and the height (1) on a log scale.
    // Expand / Shrink: the whole reference fits inside / covers the screen.
    enum class MatchMode { ShortSide, WidthOrHeight, Expand, Shrink };

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m) { scaleMode_ = m; }
    MatchMode matchMode() const { return matchMode_; }
    void SetMatchMode(MatchMode m) { matchMode_ = m; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m < 0 ? 0 : (m > 1 ? 1 : m); }
    // The factor of ConstantPixelSize.
    float constantScaleFactor() const { return constant_; }
    void SetConstantScaleFactor(float s) { constant_ = s > 0 ? s : constant_; }

    // Screen pixels per layout unit for a screen of the given size.
    float ComputeScale(int screenWidth, int screenHeight) const;

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    MatchMode matchMode_ = MatchMode::ShortSide;
    Vector2 reference_{720, 1280};
    float match_ = 0;
    float constant_ = 1;
};

}  // namespace engine
