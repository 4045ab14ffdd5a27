// Watches the device's physical position and reports each change to one callback.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace VantorGame {

// Polls every CheckDelay seconds of game time from Init until the object is destroyed. A change is
// reported only while unlocked and only to a real position (not unknown, face up or face down);
// the position at Init is stored without being reported.
class DeviceEvent : public engine::Behaviour {
public:
    bool isAlive = true;
    bool lockChange = false;
    std::function<void(int)> OnOrientationChange;
    float CheckDelay = 0.15f;

    void Init(std::function<void(int)> callback, bool locked);
    void SetCallback(std::function<void(int)> callback) { OnOrientationChange = std::move(callback); }
    void SetLocked(bool locked) { lockChange = locked; }
    int orientation() const { return orientation_; }

    void OnDestroy() override { isAlive = false; }

private:
    static engine::Routine Watch(DeviceEvent* self);
    // One poll: reports a change if there is one.
    void Check();

    int orientation_ = 0;
    bool watching_ = false;
};

}  // namespace VantorGame
