/*
 * Keeps idle copies of an effect and hands them out one by one. Init fills the list, PopEffect
 * takes from its front and builds a copy once it is empty.
 */
#include "presentation/EffectPool.h"

#include "engine/core/GameObject.h"
#include "engine/storage/ScreenTemplate.h"

namespace VantorGame {

// Creates the empty list for STAR, which makes the name known: PopEffect works even before Init,
// while names without a list give nullptr.
EffectPool::EffectPool() { effects_[STAR]; }

engine::GameObject* EffectPool::Make(const std::string& name) {
    return engine::ScreenTemplate::Instantiate("Prefabs/" + name, gameObject());
}

void EffectPool::Init() {
    auto& idle = effects_[STAR];
    for (int i = 0; i < kInitialCopies; ++i) {
        engine::GameObject* copy = Make(STAR);
        if (!copy) return;  // the loader has logged the missing template
        copy->SetActive(false);
        idle.emplace_back(copy);
    }
}

engine::GameObject* EffectPool::PopEffect(const std::string& name) {
    auto found = effects_.find(name);
    if (found == effects_.end()) return nullptr;
    auto& idle = found->second;
    engine::GameObject* copy = nullptr;
    while (!copy && !idle.empty()) {  // copies destroyed while idle are passed over
        copy = idle.front().get();
        idle.erase(idle.begin());
    }
    if (!copy) copy = Make(name);
    if (copy && !copy->activeSelf()) copy->SetActive(true);
    return copy;
}

// Copies destroyed while idle still count until PopEffect passes over them.
size_t EffectPool::IdleCount(const std::string& name) const {
    auto found = effects_.find(name);
    return found == effects_.end() ? 0 : found->second.size();
}

}  // namespace VantorGame
