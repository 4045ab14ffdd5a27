/*
 * Holds what the clip players share: joining and leaving the AnimationSystem as the component is
 * enabled and disabled, and telling listeners about events and ends. Both senders return whether
 * the object still lives, and a player must stop its own work at once when they return false.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// One counter numbers both kinds of listener, so an id is unique across the two lists and
// RemoveListener can search both with it.
int AnimationPlayer::AddEventListener(EventListener listener) {
    eventListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

int AnimationPlayer::AddEndListener(EndListener listener) {
    endListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void AnimationPlayer::RemoveListener(int id) {
    std::erase_if(eventListeners_, [id](const auto& l) { return l.first == id; });
    std::erase_if(endListeners_, [id](const auto& l) { return l.first == id; });
}

void AnimationPlayer::OnEnable() {
    if (Application* app = Application::Instance()) app->Service<AnimationSystem>().Add(this);
    Enabled();
}

void AnimationPlayer::OnDisable() {
    if (Application* app = Application::Instance())
        if (auto* system = app->FindService<AnimationSystem>()) system->Remove(this);
    Disabled();
}

bool AnimationPlayer::Alive() const { return gameObject() && !gameObject()->destroyed(); }

bool AnimationPlayer::SendEvents(const std::vector<const AnimationClip::Event*>& events) {
    if (events.empty()) return Alive();
    const Ref<GameObject> alive(gameObject());  // a listener may destroy the object
    for (const AnimationClip::Event* e : events) {
        const std::string name = e->name;  // the clip may be replaced by a listener
        // Iterating over a copy lets a listener add or remove listeners meanwhile. One removed
        // during the loop can still hear the current event; the copy is renewed for the next
        // event.
        auto listeners = eventListeners_;
        for (auto& [id, listener] : listeners) {
            listener(name);
            if (!alive) return false;
        }
        for (auto* receiver : gameObject()->GetComponents<AnimationEventReceiver>()) {
            receiver->OnAnimationEvent(name);
            if (!alive) return false;
        }
    }
    return Alive();
}

bool AnimationPlayer::SendEnd(int layer, const std::string& state) {
    const Ref<GameObject> alive(gameObject());  // a listener may destroy the object
    // Copied so that the text stays the same even if a listener changes the string that state
    // refers to.
    const std::string name = state;
    auto listeners = endListeners_;
    for (auto& [id, listener] : listeners) {
        listener(layer, name);
        if (!alive) return false;
    }
    return Alive();
}

}  // namespace engine
