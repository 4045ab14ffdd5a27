/*
 * Puts the shared static clock back to its starting values, time scale and fixed step included.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    delta_ = 0;
    unscaledDelta_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    fixedDelta_ = 0.02f;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace engine
