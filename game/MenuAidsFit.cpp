/*
 * Works out in world coordinates how far the active rows reach above their lower edge, and sets
 * the scale at which that height fits the room left on the screen. The scale already applied is
 * divided out first, so repeated frames settle on one value instead of shrinking the rows further
 * each time.
 */
#include "game/MenuAidsFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "presentation/UIGameTipBox.h"

namespace VantorGame {

namespace {

engine::RectTransform* RectOf(engine::GameObject* o) {
    return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

// The lowest and highest world y of a rectangle.
std::pair<float, float> Span(const engine::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    const auto [lo, hi] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {lo, hi};
}

}  // namespace

void MenuAidsFit::LateUpdate() {
    engine::RectTransform* rows = RectOf(gameObject());
    engine::RectTransform* box = RectOf(gameObject()->parent());
    auto* menu = gameObject()->GetComponentInParent<UIGameTipBox>();
    engine::RectTransform* screen = menu ? RectOf(menu->gameObject()) : nullptr;
    if (!rows || !box || !screen || box->rect().height <= 0) return;

    const float scale = rows->localScale().y > 0 ? rows->localScale().y : 1;
    const auto [bottom, top] = Span(*rows);
    // Starting at the lower edge makes the needed height 0 when no row is active, and the scale
    // then stays as it is.
    float highest = bottom;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->child(i);
        if (engine::RectTransform* r = child->activeSelf() ? RectOf(child) : nullptr)
            highest = std::max(highest, Span(*r).second);
    }
    const auto [boxBottom, boxTop] = Span(*box);
    // A box 200 units high that spans 400 in the world gives 2, so the margin of 8 units takes 16
    // off the room.
    const float unit = (boxTop - boxBottom) / box->rect().height;  // world per layout unit
    const float needed = (highest - bottom) / scale;
    const float room = Span(*screen).second - kMarginUnits * unit - bottom;
    if (needed <= 0 || unit <= 0) return;
    // Room 300 for a needed 400 gives 0.75; room 600 stays at 1, and room 100 stops at 0.4 instead
    // of 0.25.
    const float fit = std::clamp(room / needed, kSmallest, 1.0f);
    if (std::abs(fit - scale) > 0.001f) rows->SetLocalScale({fit, fit, 1});
}

}  // namespace VantorGame
