// A C++20 coroutine that a scheduler runs: it waits for frames, seconds, fixed steps, conditions or other routines.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineTask;

// A routine is lazy: it runs only once a scheduler starts it (Routines, SecondsScheduler), which
// runs it at once up to its first wait, or once another routine awaits it: `co_await Child()`
// runs the child at once, inside the parent, and the parent goes on as soon as the child ends; an
// exception that leaves the child comes out of the parent's co_await. Until it is started the
// Routine owns its frame; starting it hands the frame to the scheduler.
//
// Parameters of a routine function are copied into its frame. A lambda's captures are not: start
// a lambda through the scheduler's Start(owner, lambda) overload, which keeps the lambda alive.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control back to the awaiting routine when this one ends.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        RoutineTask* task = nullptr;  // the scheduler's record this frame runs under
        Handle parent;                // the routine that awaits this one inline, if any
        std::exception_ptr exception;
    };

    // `co_await routine`: runs the routine inside the awaiting one.
    class Awaiter {
    public:
        explicit Awaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;

    private:
        Handle child_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-made or moved-from routine.
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return handle_ && handle_.done(); }

    Awaiter operator co_await() const& noexcept { return Awaiter(handle_); }
    Awaiter operator co_await() const&& noexcept { return Awaiter(handle_); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
