/*
 * When the object wakes, picks a root object, reads its x scale and stores one rescaled start size
 * per particle effect in initialSizes. It only records: the effects' own settings are not changed
 * here.
 */
#include "presentation/ScaleParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/UIControl.h"

namespace VantorGame {

float ScaleParticles::RecordedSize(float size, float canvasScale) {
    // Zero would end up as the divisor below. For other scales, a size of 2 under 0.003125 is
    // recorded as 2 * 0.0015625 / 0.003125 = 1.
    if (canvasScale == kAuthoredScale || canvasScale == 0) return size;
    return size * kAuthoredScale / canvasScale;
}

void ScaleParticles::Awake() {
    if (!uiRoot.get()) {
        engine::GameObject* root = nullptr;
        if (UIControl::Instance && !UIControl::Instance->uiRoot.empty() && UIControl::Instance->uiRoot.front())
            root = UIControl::Instance->uiRoot.front()->gameObject();
        for (engine::GameObject* o = gameObject(); !root && o; o = o->parent())
            if (o->GetComponent<engine::Canvas>()) root = o;
        uiRoot = engine::Ref<engine::GameObject>(root);
    }
    const float s = uiRoot.get() ? uiRoot.get()->transform()->localScale().x : kAuthoredScale;
    initialSizes.clear();
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        initialSizes.push_back(RecordedSize(p->settings().size.max, s));
}

}  // namespace VantorGame
