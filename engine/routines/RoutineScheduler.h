// The common part of the two schedulers: starts, resumes and stops routines, each with an optional owner and tag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

class Application;
class GameObject;
struct RoutineTask;

// A scheduler resumes its routines once per frame in the Routines phase (after Update and the
// Update systems) and, for fixed-step waits, once per fixed step in the FixedStep phase (after
// FixedUpdate). Routines are resumed in the order they were started; one started during a pass
// runs at once up to its first wait and is first checked in the next pass.
//
// A routine ends when its body returns, when it is stopped (by handle, tag or owner), or when its
// owner object is being destroyed (from the moment GameObject::Destroy is called). A stopped or
// orphaned routine never resumes; its frames are destroyed as soon as no routine of the scheduler
// is running (at the latest at the end of the pass), which runs the destructors of its locals. A
// routine that stops itself goes on to its next wait and ends there.
//
// An exception that leaves a routine is logged and ends that routine only. So does an exception
// thrown by an Until/While condition.
class RoutineScheduler {
public:
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    virtual ~RoutineScheduler();

    // Starts a routine: it runs at once up to its first wait. owner may be nullptr (the routine then
    // lives until it ends or is stopped). Refused (logged, empty handle) for an owner that is
    // destroyed, being destroyed or, on a scheduler that stops routines of inactive owners, inactive.
    RoutineHandle Run(Routine routine, GameObject* owner = nullptr, std::string tag = {});
    // The same for a callable that makes the routine (a lambda with captures): the callable is kept
    // alive as long as the routine's frames.
    template <class F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > RoutineHandle RunMade(F&& make, GameObject* owner = nullptr, std::string tag = {}) {
        auto kept = std::make_shared<std::decay_t<F>>(std::forward<F>(make));
        Routine routine = (*kept)();
        return RunKept(std::move(routine), owner, std::move(tag), std::move(kept));
    }

    // Each returns how many routines it stopped.
    int StopTagged(std::string_view tag);
    int StopOwnedBy(const GameObject* owner);
    int StopEvery();
    void Stop(const RoutineHandle& handle);

    // Routines that have neither ended nor been stopped.
    size_t runningCount() const;
    bool IsRunning(std::string_view tag) const;

    // Seconds of real time until a routine's wait may end: 0 when one waits for a frame, a fixed
    // step or a condition, the time left of the soonest seconds wait, infinity when none runs.
    double SecondsUntilDue() const;

    // Whether routines stop when their owner is inactive in the hierarchy (checked at each pass).
    bool stopsWhenOwnerInactive() const { return stopsWhenOwnerInactive_; }

    // A routine that waits the seconds (game time) and then calls the callback, if there is one.
    static Routine Delay(double seconds, std::function<void()> callback);

protected:
    // Registers the scheduler's passes with the application, at the given order within each phase.
    RoutineScheduler(Application& app, int order, bool stopsWhenOwnerInactive);
    // The log line of a routine dropped because no application is running.
    static void LogNotStarted(std::string_view tag);

private:
    friend class RoutineWait;
    friend class RoutineHandle;

    RoutineHandle RunKept(Routine routine, GameObject* owner, std::string tag, std::shared_ptr<void> maker);
    void Park(RoutineTask& task, RoutineWait&& wait);
    void Pass(bool fixedStep);
    bool Due(RoutineTask& task, bool fixedStep) const;
    bool OwnerLost(const RoutineTask& task) const;
    void Resume(RoutineTask& task);
    void Sweep();

    Application& app_;
    std::vector<int> systems_;
    int wakeSource_ = 0;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t stepsDone_ = 0;
    int depth_ = 0;  // > 0 while a routine of this scheduler runs or frames are being destroyed
    bool sweeping_ = false;
    bool closing_ = false;
    bool stopsWhenOwnerInactive_;
};

}  // namespace engine
