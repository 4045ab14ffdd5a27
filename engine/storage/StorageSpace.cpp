/*
 * Keeps a locked table of callbacks that free disk space. Add returns an id for Remove; ids count
 * up from 1 and are not reused. Reclaim runs them in id order and returns the total bytes they
 * report.
 */
#include "engine/storage/StorageSpace.h"

#include <map>
#include <mutex>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::map<int, StorageSpace::Reclaimer>& Reclaimers() {
    static std::map<int, StorageSpace::Reclaimer> reclaimers;
    return reclaimers;
}

int nextId = 1;

}  // namespace

int StorageSpace::Add(Reclaimer reclaimer) {
    std::lock_guard guard(Lock());
    const int id = nextId++;
    Reclaimers().emplace(id, std::move(reclaimer));
    return id;
}

void StorageSpace::Remove(int id) {
    std::lock_guard guard(Lock());
    Reclaimers().erase(id);
}

std::uint64_t StorageSpace::Reclaim() {
    std::map<int, Reclaimer> reclaimers;
    {
        // Copied so the callbacks run unlocked: one may call Add or Remove without deadlocking.
        // One removed meanwhile can still run.
        std::lock_guard guard(Lock());
        reclaimers = Reclaimers();
    }
    std::uint64_t freed = 0;
    for (auto& [id, reclaim] : reclaimers) freed += reclaim();
    if (freed > 0) spdlog::warn("the disk is full: {} bytes of derived files were freed", freed);
    return freed;
}

}  // namespace engine
