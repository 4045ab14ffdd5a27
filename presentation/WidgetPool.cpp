/*
 * Lends out copies of one effect through a first-in, first-out idle list. Init fills the list,
 * PopEffect takes from its front, and a timer started by each successful pop returns the copy to
 * the end.
 */
#include "presentation/WidgetPool.h"

#include "engine/core/GameObject.h"
#include "engine/storage/ScreenTemplate.h"
#include "presentation/Utils.h"

namespace VantorGame {

void WidgetPool::Init() {
    for (int i = 0; i < kInitialCopies; ++i) {
        engine::GameObject* copy = engine::ScreenTemplate::Instantiate(kTemplate, gameObject());
        if (!copy) break;  // the loader has logged the missing template
        mEffects_.emplace_back(copy);
    }
    InactiveAllObj();
}

engine::GameObject* WidgetPool::PopEffect() {
    engine::GameObject* copy = nullptr;
    // An idle copy may have been destroyed, which leaves its entry null; such entries are dropped
    // until a live one turns up.
    while (!copy && !mEffects_.empty()) {
        copy = mEffects_.front().get();
        mEffects_.erase(mEffects_.begin());
    }
    if (!copy) copy = engine::ScreenTemplate::Instantiate(kTemplate, gameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    // The timer outlives this call, so it holds references that it checks again when it fires.
    const engine::Ref<WidgetPool> pool(this);
    const engine::Ref<engine::GameObject> lent(copy);
    Utils::WaitFor(
        kLendSeconds,
        [pool, lent] {
            WidgetPool* p = pool.get();
            engine::GameObject* o = lent.get();
            if (!p || !o) return;
            p->mEffects_.emplace_back(o);
            o->SetActive(false);
        },
        copy);
    return copy;
}

void WidgetPool::InactiveAllObj() {
    for (const auto& e : mEffects_)
        if (engine::GameObject* o = e.get()) o->SetActive(false);
}

}  // namespace VantorGame
