/*
 * Holds what the concrete groups share: joining and leaving the layout pass, choosing which
 * children take part, and turning an offset from the top-left corner into anchors and position.
 * Subclasses collect children with LayoutChildren, find where their block begins with StartOffset,
 * then write each child through SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutGroup::OnEnable() {
    if (Application* app = Application::Instance()) app->Service<LayoutSystem>().Add(this);
}

void LayoutGroup::OnDisable() {
    if (Application* app = Application::Instance())
        if (auto* layout = app->FindService<LayoutSystem>()) layout->Remove(this);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    GameObject* o = gameObject();
    for (size_t i = 0; i < o->childCount(); ++i) {
        GameObject* c = o->child(i);
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        // The null test must stay ahead of Ignored, which is handed the dereferenced rt.
        if (!c->activeSelf() || c->destroyPending() || !rt || LayoutUtility::Ignored(*rt)) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor running in three rows of three, left to right and top to bottom: value
    // 5 gives 1 across and 0.5 down.
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    const float required = requiredWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    // Spare room is split by the alignment: 400 available and 300 required, centred, start 50
    // after the padding. When the content is too large the difference is negative, so centred
    // content spills over both sides equally.
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    Vector2 delta = child.sizeDelta(), at = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    if (axis == 0) {
        // With both anchors on one edge, sizeDelta is the size itself. The position refers to the
        // pivot, so pos 10 and size 100 with pivot 0.5 give x = 60; vertically y points up, which
        // makes it -60.
        amin.x = amax.x = 0;
        if (size >= 0) delta.x = size;
        at.x = pos + delta.x * pivot.x;
    } else {
        amin.y = amax.y = 1;
        if (size >= 0) delta.y = size;
        at.y = -pos - delta.y * (1 - pivot.y);
    }
    child.SetAnchors(amin, amax);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(at);
}

}  // namespace engine
