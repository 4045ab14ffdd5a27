/*
 * Polls the device orientation and calls back when a new, definite one appears. Init can be called
 * again to replace the callback and the lock, while watching_ keeps it to one polling routine.
 */
#include "presentation/DeviceEvent.h"

#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "presentation/Orientation.h"

namespace VantorGame {

void DeviceEvent::Init(std::function<void(int)> callback, bool locked) {
    OnOrientationChange = std::move(callback);
    lockChange = locked;
    // The current value is the baseline and is not reported.
    orientation_ = Orientation::DeviceOrientation();
    if (watching_) return;
    watching_ = true;
    engine::Routines::Start(gameObject(), Watch(this), "device_orientation");
}

engine::Routine DeviceEvent::Watch(DeviceEvent* self) {
    while (self->isAlive) {
        co_await engine::PollSeconds(self->CheckDelay);  // the orientation changes only with a resize
        self->Check();
    }
}

void DeviceEvent::Check() {
    // orientation_ stays as it was while locked, so a turn made meanwhile is reported after
    // unlocking if it still differs.
    if (lockChange) return;
    const int d = Orientation::DeviceOrientation();
    // Lying flat keeps the last value, so portrait, face up, portrait calls nothing.
    if (d == Orientation::kUnknown || d == Orientation::kFaceUp || d == Orientation::kFaceDown) return;
    if (d == orientation_) return;
    orientation_ = d;
    if (OnOrientationChange) OnOrientationChange(d);
}

}  // namespace VantorGame
