/*
 * Moves control between nested coroutine frames by symmetric transfer: awaiting a child makes it
 * the task's leaf and jumps into it, and the child's end makes the parent the leaf again and jumps
 * back.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineTask.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
    promise_type& p = done.promise();
    if (p.parent) {
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& child = child_.promise();
    // The child needs the task before it runs, because its own waits park through promise().task.
    child.task = parent.promise().task;
    child.parent = parent;
    if (child.task) child.task->leaf = child_;
    return child_;
}

void Routine::Awaiter::await_resume() const {
    if (child_ && child_.promise().exception) std::rethrow_exception(child_.promise().exception);
}

}  // namespace engine
