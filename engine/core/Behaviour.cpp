/*
 * Turns changes in the object's active state and the enabled flag into Awake, OnEnable and
 * OnDisable by comparing what should hold with what has already run. Start is left to the
 * Application's queue.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !gameObject()->destroyed();
}

void Behaviour::Refresh() {
    GameObject* go = gameObject();
    if (!go || go->destroyed()) return;
    const bool active = go->activeInHierarchy();
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have destroyed the object, in which case OnEnable must not follow.
        if (go->destroyed()) return;
    }
    // Reads enabled_ after Awake, so a behaviour that disables itself there gets no OnEnable.
    const bool shouldLive = active && enabled_;
    if (shouldLive && !live_) {
        // Set before the callback so a nested Refresh does not repeat OnEnable.
        live_ = true;
        OnEnable();
        if (!started_) {
            if (Application* app = Application::Instance()) app->QueueStart(this);
        }
    } else if (!shouldLive && live_) {
        live_ = false;
        OnDisable();
    }
}

}  // namespace engine
