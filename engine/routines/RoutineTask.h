// A scheduler's record of one started routine: its frames, owner, tag, current wait and handle state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

class RoutineScheduler;

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    std::shared_ptr<void> maker;  // the lambda that made the routine; outlives the frames below
    Routine routine;              // the outermost frame; it owns the frames of awaited routines
    Routine::Handle leaf;         // the innermost frame, the one to resume
    std::string tag;
    Ref<GameObject> owner;  // unset for an unowned routine
    RoutineWait wait;
    std::shared_ptr<RoutineHandle::State> state;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine
