/*
 * Registers with the LayoutSystem while enabled and, when asked for an axis, sets its rectangle's
 * size there to what LayoutUtility measures.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    if (Application* app = Application::Instance()) app->Service<LayoutSystem>().Add(this);
}

void ContentSizeFitter::OnDisable() {
    // Unlike enabling, this does nothing when the service is not found.
    if (Application* app = Application::Instance())
        if (auto* layout = app->FindService<LayoutSystem>()) layout->Remove(this);
}

// axis is 0 for width and 1 for height; the other side keeps its current size.
void ContentSizeFitter::Apply(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || fit_[axis] == Fit::Unconstrained) return;
    const auto sizes = LayoutUtility::Get(*rt, axis);
    const float want = fit_[axis] == Fit::MinSize ? sizes.min : sizes.preferred;
    Vector2 size = rt->size();
    if (axis == 0)
        size.x = want;
    else
        size.y = want;
    rt->SetSize(size);
}

}  // namespace engine
