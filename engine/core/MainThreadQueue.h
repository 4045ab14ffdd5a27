// Work handed to the main thread from any thread: posted under a mutex, run when the main thread drains it.
#pragma once

// Outside libraries (the ad networks' clients) may report on threads of their own. They post
// here and nothing else; Drain() runs the posted work on the main thread, in the order it was
// posted, so no game state is touched off the main thread. Work posted while draining runs at the
// next Drain().

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // The program's queue.
    static MainThreadQueue& Shared();

    void Post(Work work);
    // Runs what was posted before the call; returns how many ran.
    size_t Drain();
    size_t pending() const;

private:
    mutable std::mutex lock_;
    std::vector<Work> queue_;
};

}  // namespace engine
