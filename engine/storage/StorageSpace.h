// Space on the data folder's disk: derived files give way when a save fails for want of it.
#pragma once

// Owners of files that can be made again (caches) register a reclaimer at start-up; a writer whose
// write failed because the disk is full calls Reclaim() and tries once more. Thread-safe; a
// reclaimer runs on the thread that calls Reclaim() and must not call back into StorageSpace.

#include <cstdint>
#include <functional>

namespace engine {

class StorageSpace {
public:
    // Frees what it can; the bytes freed.
    using Reclaimer = std::function<std::uint64_t()>;

    // An id for Remove().
    static int Add(Reclaimer reclaimer);
    static void Remove(int id);
    // Runs every reclaimer; the bytes they freed in all (logged).
    static std::uint64_t Reclaim();
};

}  // namespace engine
