/*
 * Lets a routine continue without suspending when its condition already holds or the awaited
 * routine has ended; otherwise it records the waiting frame as the leaf and moves itself into the
 * task through Park.
 */
#include "engine/routines/RoutineWait.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineTask.h"

namespace engine {

bool RoutineWait::await_ready() const {
    switch (kind_) {
        case Kind::Until: return !condition_ || condition_();
        case Kind::While: return !condition_ || !condition_();
        case Kind::Routine: return !RoutineHandle(other_).running();
        case Kind::None: return true;
        default: return false;
    }
}

void RoutineWait::await_suspend(Routine::Handle waiting) {
    RoutineTask* task = waiting.promise().task;
    task->leaf = waiting;
    task->scheduler->Park(*task, std::move(*this));
}

}  // namespace engine
