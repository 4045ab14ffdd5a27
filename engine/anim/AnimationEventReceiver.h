// Receives the named events of the clips that an animator or animation on the same object plays.
#pragma once

#include <string>

namespace engine {

// A component that also derives from AnimationEventReceiver hears every clip event of the players
// (Animator, Animation) on its object, in the order the events are passed.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine
