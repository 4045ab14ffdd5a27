// The engine's per-frame scheduler of routines, a service of the application, with static shortcuts.
#pragma once

#include "engine/routines/SchedulerFrontEnd.h"

namespace engine {

// Runs first in the Routines phase (and in the FixedStep phase for fixed-step waits). A routine
// of this scheduler also stops when its owner object becomes inactive in the hierarchy (checked
// at each pass, so an object switched off and on again between two passes keeps its routines),
// and it cannot be started on an inactive owner.
class Routines final : public SchedulerFrontEnd<Routines> {
public:
    explicit Routines(Application& app);
};

}  // namespace engine
