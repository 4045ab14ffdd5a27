// Sizes its own RectTransform to its content's minimum or preferred size (a text, a layout group).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit() const { return fit_[0]; }
    Fit verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(Fit f) { fit_[0] = f; }
    void SetVerticalFit(Fit f) { fit_[1] = f; }
    // Applies the fit along an axis (the LayoutSystem calls it each frame).
    void Apply(int axis);

    void OnEnable() override;
    void OnDisable() override;

private:
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine
