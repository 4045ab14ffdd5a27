// A caller's view of a started routine: whether it still runs, a way to stop it, and a way to await it.
#pragma once

#include <memory>

namespace engine {

struct RoutineTask;
class RoutineWait;

class RoutineHandle {
public:
    // Shared between the scheduler's record and its handles; task is cleared when the record ends.
    struct State {
        RoutineTask* task = nullptr;
    };

    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // True until the routine has ended, has been stopped or has lost its owner.
    bool running() const;
    explicit operator bool() const { return running(); }
    // Stops the routine; it never resumes. Does nothing once it has ended.
    void Stop() const;
    // `co_await handle` waits until the routine is no longer running.
    RoutineWait operator co_await() const;

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
