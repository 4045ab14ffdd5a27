// The second scheduler of routines, the game's routine runner that measures its waits in seconds.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routines/RoutineScheduler.h"

namespace engine {

// The same routines and waits as the per-frame scheduler, with its own list and tags (stopping a
// tag here leaves the per-frame scheduler's routines of that tag alone). It runs after the
// per-frame scheduler in each Routines and FixedStep phase. Its routines are usually unowned; an
// owned one stops only when its owner is being destroyed, not when the owner is inactive.
class SecondsScheduler final : public RoutineScheduler {
public:
    explicit SecondsScheduler(Application& app);

    // The running application's scheduler (made on first use); nullptr without an application.
    static SecondsScheduler* Instance();

    static RoutineHandle Start(GameObject* owner, Routine routine, std::string tag = {});
    template <class F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > static RoutineHandle Start(GameObject* owner, F&& make, std::string tag = {}) {
        SecondsScheduler* s = Instance();
        return s ? s->RunMade(std::forward<F>(make), owner, std::move(tag)) : RoutineHandle();
    }
    static int StopTag(std::string_view tag);
    static int StopAll(const GameObject* owner);

    // Runs a delayed call (Routines::Delay) on this scheduler.
    static RoutineHandle WaitFor(double seconds, std::function<void()> callback, GameObject* owner = nullptr,
                                 std::string tag = {});
};

}  // namespace engine
