/*
 * Collects callbacks under a mutex and runs them in batches on the draining thread.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Work work) {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<Work> due;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Taking the batch out lets the work run unlocked, so a callback can call Post() without
        // deadlocking.
        due.swap(queue_);
    }
    for (auto& work : due)
        if (work) work();
    return due.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue_.size();
}

}  // namespace engine
