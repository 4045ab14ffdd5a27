/*
 * Answers what size an object wants, taking its layout group or else its graphics first and its
 * LayoutElement last. Nested groups make this recursive, since a group's CalculateSizes can call
 * Get for its own children.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

bool LayoutUtility::Ignored(const RectTransform& rect) {
    auto* e = rect.gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}

LayoutUtility::Sizes LayoutUtility::Get(const RectTransform& rect, int axis) {
    Sizes s;
    GameObject* o = rect.gameObject();
    auto* group = o->GetComponent<LayoutGroup>();
    if (group && group->enabled()) {
        s = group->CalculateSizes(axis);
    } else {
        // Reached also when the group is disabled. With several graphics the largest preferred
        // size counts, and negative ones are skipped.
        for (const auto& c : o->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
                const Vector2 p = g->preferredSize();
                const float v = axis == 0 ? p.x : p.y;
                if (v >= 0) s.preferred = std::max(s.preferred, v);
            }
    }
    if (auto* e = o->GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Zero is a real override; only negative values leave the computed size alone.
        if (min >= 0) s.min = min;
        if (pref >= 0) s.preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    // A minimum raised to 80 over a preferred 50 lifts preferred to 80, so groups can interpolate
    // between the two.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace engine
