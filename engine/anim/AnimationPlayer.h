// The base of the components that play clips (Animator, Animation): frame advance, event and end listeners.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A live (active and enabled) player is advanced once per frame by the AnimationSystem in the
// Animation phase, in the order players became live, by the frame's scaled delta (or unscaled
// when unscaledTime is set). A state entered or a time set during a frame is first advanced in
// the next frame's pass; the pose at the new time is written in this frame's pass.
class AnimationPlayer : public Behaviour {
public:
    using EventListener = std::function<void(const std::string& event)>;
    // layer (0 for Animation) and the name of the state whose clip reached its end.
    using EndListener = std::function<void(int layer, const std::string& state)>;

    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Listeners are called in the order added; each returns an id for the Remove call.
    int AddEventListener(EventListener listener);
    int AddEndListener(EndListener listener);
    void RemoveListener(int id);

    // One frame's advance by the given seconds; the AnimationSystem calls it.
    virtual void Advance(float seconds) = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Hooks for the players, called from OnEnable and OnDisable.
    virtual void Enabled() {}
    virtual void Disabled() {}
    // Sends clip events to the listeners and to the AnimationEventReceiver components of the
    // object. Returns false when the object was destroyed meanwhile (the caller must stop).
    bool SendEvents(const std::vector<const AnimationClip::Event*>& events);
    bool SendEnd(int layer, const std::string& state);

private:
    bool Alive() const;

    bool unscaledTime_ = false;
    int nextListener_ = 1;
    std::vector<std::pair<int, EventListener>> eventListeners_;
    std::vector<std::pair<int, EndListener>> endListeners_;
};

}  // namespace engine
