// What a suspended routine waits for: made by NextFrame, Seconds, RealSeconds, FixedStep, Until and While.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

// When each wait ends (the scheduler's README has the full rules):
//   NextFrame()       in the Routines phase of a later frame than the one it began in.
//   Seconds(s)        in the Routines phase of the first later frame at which the game time (scaled)
//                     since the wait began is at least s; the frame it began in does not count, so
//                     Seconds(0) is one frame.
//   RealSeconds(s)    the same on unscaled time.
//   PollSeconds(s)    as Seconds(s), for polling something that changes only with input (the window's
//                     orientation): it keeps a resting run loop asleep, and ends at the first frame
//                     that runs once it is due.
//   FixedStep()       in the FixedStep phase of the next fixed step after the one in progress (or
//                     the next one at all when begun outside a fixed step).
//   Until(p)/While(p) at once when p() already holds (is false for While); otherwise in the first
//                     Routines phase at which it does.
//   co_await handle   at once when that routine has already ended; otherwise in the first Routines
//                     phase after it has ended or was stopped.
class RoutineWait {
public:
    enum class Kind { None, NextFrame, Seconds, RealSeconds, FixedStep, Until, While, Routine };

    RoutineWait() = default;
    RoutineWait(Kind kind, double seconds) : kind_(kind), seconds_(seconds) {}
    RoutineWait(Kind kind, std::function<bool()> condition) : kind_(kind), condition_(std::move(condition)) {}
    explicit RoutineWait(std::shared_ptr<RoutineHandle::State> other)
        : kind_(Kind::Routine), other_(std::move(other)) {}

    bool await_ready() const;
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}

    Kind kind() const { return kind_; }
    // Whether a run loop resting in the event wait must wake when it is due.
    bool wakes() const { return wakes_; }
    RoutineWait& Polling() {
        wakes_ = false;
        return *this;
    }

private:
    friend class RoutineScheduler;

    Kind kind_ = Kind::None;
    double seconds_ = 0;
    bool wakes_ = true;
    std::function<bool()> condition_;
    std::shared_ptr<RoutineHandle::State> other_;
    // Filled in by the scheduler when the routine suspends.
    int64_t frame_ = 0;
    double due_ = 0;
    uint64_t step_ = 0;
};

inline RoutineWait NextFrame() { return RoutineWait(RoutineWait::Kind::NextFrame, 0.0); }
inline RoutineWait Seconds(double seconds) { return RoutineWait(RoutineWait::Kind::Seconds, seconds); }
inline RoutineWait PollSeconds(double seconds) { return RoutineWait(RoutineWait::Kind::Seconds, seconds).Polling(); }
inline RoutineWait RealSeconds(double seconds) { return RoutineWait(RoutineWait::Kind::RealSeconds, seconds); }
inline RoutineWait FixedStep() { return RoutineWait(RoutineWait::Kind::FixedStep, 0.0); }
inline RoutineWait Until(std::function<bool()> condition) {
    return RoutineWait(RoutineWait::Kind::Until, std::move(condition));
}
inline RoutineWait While(std::function<bool()> condition) {
    return RoutineWait(RoutineWait::Kind::While, std::move(condition));
}

}  // namespace engine
