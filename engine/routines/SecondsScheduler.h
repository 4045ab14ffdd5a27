// The second scheduler of routines, the game's routine runner that measures its waits in seconds.
#pragma once

#include "engine/routines/SchedulerFrontEnd.h"

namespace engine {

// The same routines and waits as the per-frame scheduler, with its own list and tags (stopping a
// tag here leaves the per-frame scheduler's routines of that tag alone). It runs after the
// per-frame scheduler in each Routines and FixedStep phase. Its routines are usually unowned; an
// owned one stops only when its owner is being destroyed, not when the owner is inactive.
class SecondsScheduler final : public SchedulerFrontEnd<SecondsScheduler> {
public:
    explicit SecondsScheduler(Application& app);
};

}  // namespace engine
