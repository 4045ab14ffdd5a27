// Frame time as the game reads it: delta, game time, unscaled time, frame count and the fixed step.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static float timeScale() { return timeScale_; }
    static int64_t frameCount() { return frameCount_; }
    // True while the fixed-step phase runs; deltaTime then reads as the fixed step.
    static bool inFixedStep() { return inFixed_; }

    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static void SetFixedDeltaTime(float seconds) { fixedDelta_ = seconds > 0 ? seconds : fixedDelta_; }

private:
    friend class Application;
    static void Reset();

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float fixedDelta_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace engine
