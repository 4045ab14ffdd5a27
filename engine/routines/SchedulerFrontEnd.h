// The static front-end that the routine schedulers share: the running application's instance of
// the scheduler and shortcuts that start and stop routines on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

// Scheduler is the scheduler class deriving from this one; each has its own list and tags.
template <class Scheduler>
class SchedulerFrontEnd : public RoutineScheduler {
public:
    // The running application's scheduler (made on first use); nullptr without an application.
    static Scheduler* Instance() {
        Application* app = Application::Instance();
        return app ? &app->Service<Scheduler>() : nullptr;
    }

    // Starts a routine (see RoutineScheduler::Run). Without an application the routine is
    // dropped, logged, and the handle is empty.
    static RoutineHandle Start(GameObject* owner, Routine routine, std::string tag = {}) {
        Scheduler* s = Instance();
        if (!s) {
            LogNotStarted(tag);
            return {};
        }
        return s->Run(std::move(routine), owner, std::move(tag));
    }
    template <class F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > static RoutineHandle Start(GameObject* owner, F&& make, std::string tag = {}) {
        Scheduler* s = Instance();
        return s ? s->RunMade(std::forward<F>(make), owner, std::move(tag)) : RoutineHandle();
    }
    static int StopTag(std::string_view tag) {
        Scheduler* s = Instance();
        return s ? s->StopTagged(tag) : 0;
    }
    static int StopAll(const GameObject* owner) {
        Scheduler* s = Instance();
        return s ? s->StopOwnedBy(owner) : 0;
    }

    // Starts Delay: the callback runs in the Routines phase of the first frame at which the
    // seconds (game time) have passed (never in the frame of the call), unless stopped first.
    static RoutineHandle WaitFor(double seconds, std::function<void()> callback, GameObject* owner = nullptr,
                                 std::string tag = {}) {
        return Start(owner, Delay(seconds, std::move(callback)), std::move(tag));
    }

protected:
    SchedulerFrontEnd(Application& app, int order, bool stopsWhenOwnerInactive)
        : RoutineScheduler(app, order, stopsWhenOwnerInactive) {}
};

}  // namespace engine
