// Sizes its own RectTransform to an aspect ratio: from its width or height, or to fit in or cover its parent.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Applied every frame before drawing, so the rectangle follows the parent through resizes. The
// size is set around the object's anchors (SetSize); the ratio is width over height.
class AspectRatioFitter : public Behaviour {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode aspectMode() const { return mode_; }
    void SetAspectMode(Mode m) { mode_ = m; }
    float aspectRatio() const { return ratio_; }
    // Ratios of zero or below are ignored.
    void SetAspectRatio(float r) {
        if (r > 0) ratio_ = r;
    }

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    Mode mode_ = Mode::None;
    float ratio_ = 1;
};

}  // namespace engine
