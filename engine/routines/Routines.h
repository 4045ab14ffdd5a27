// The engine's per-frame scheduler of routines, a service of the application, with static shortcuts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routines/RoutineScheduler.h"

namespace engine {

// Runs first in the Routines phase (and in the FixedStep phase for fixed-step waits). A routine
// of this scheduler also stops when its owner object becomes inactive in the hierarchy (checked
// at each pass, so an object switched off and on again between two passes keeps its routines),
// and it cannot be started on an inactive owner.
class Routines final : public RoutineScheduler {
public:
    explicit Routines(Application& app);

    // The running application's scheduler (made on first use); nullptr without an application.
    static Routines* Instance();

    // Starts a routine on the per-frame scheduler (see RoutineScheduler::Run). Without an
    // application the routine is dropped, logged, and the handle is empty.
    static RoutineHandle Start(GameObject* owner, Routine routine, std::string tag = {});
    template <class F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > static RoutineHandle Start(GameObject* owner, F&& make, std::string tag = {}) {
        Routines* s = Instance();
        return s ? s->RunMade(std::forward<F>(make), owner, std::move(tag)) : RoutineHandle();
    }
    static int StopTag(std::string_view tag);
    static int StopAll(const GameObject* owner);

    // A routine that waits the seconds (game time) and then calls the callback, if there is one.
    static Routine Delay(double seconds, std::function<void()> callback);
    // Starts Delay on this scheduler: the callback runs in the Routines phase of the first frame at
    // which the seconds have passed (never in the frame of the call), unless stopped first.
    static RoutineHandle WaitFor(double seconds, std::function<void()> callback, GameObject* owner = nullptr,
                                 std::string tag = {});
};

}  // namespace engine
