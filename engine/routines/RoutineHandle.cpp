/*
 * Answers through the shared State, whose task pointer the scheduler nulls before it destroys the
 * record, so a handle that outlives its routine reads as not running.
 */
#include "engine/routines/RoutineHandle.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineTask.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

bool RoutineHandle::running() const {
    return state_ && state_->task && !state_->task->stopped && !state_->task->finished;
}

void RoutineHandle::Stop() const {
    if (running()) state_->task->scheduler->Stop(*this);
}

RoutineWait RoutineHandle::operator co_await() const { return RoutineWait(state_); }

}  // namespace engine
