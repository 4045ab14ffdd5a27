// The caller's grip on one tween: chained settings right after it is made, and Kill or Complete later.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Ease.h"

namespace engine {

class GameObject;

// Settings take effect when made before the tween's first frame (ease, delay, id, unscaled time)
// or at any time before it ends (OnComplete, target). Every call on a handle whose tween has
// ended does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t serial) : serial_(serial) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    TweenHandle& SetId(std::string id);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Count unscaled time, so the tween runs on while the time scale is 0.
    TweenHandle& SetUnscaled(bool unscaled = true);
    // The object whose destruction ends the tween silently, and that KillTarget finds.
    TweenHandle& SetTarget(GameObject* target);

    bool active() const;
    // Ends the tween: complete writes the end value and calls OnComplete, otherwise nothing more happens.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    uint64_t serial() const { return serial_; }

private:
    uint64_t serial_ = 0;
};

}  // namespace engine
