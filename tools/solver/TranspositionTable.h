// TranspositionTable: the set of position hashes a search has already stored; open addressing,
// grown by doubling, so a small search touches little memory.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace VantorGame::Solver {

class TranspositionTable {
public:
    // Empties the table and gives back the memory of a large previous search.
    void Reset();
    // True when `hash` was not there yet (it is stored now). Hash 0 is taken as 1.
    bool Insert(uint64_t hash);
    bool Contains(uint64_t hash) const;
    // Starts loading the slot of `hash` into the cache ahead of an Insert.
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[Slot(hash == 0 ? 1 : hash)]); }
    uint64_t Size() const { return count_; }

private:
    struct Free {
        void operator()(uint64_t* p) const { std::free(p); }
    };
    using Slots = std::unique_ptr<uint64_t[], Free>;

    static Slots Allocate(uint64_t count);
    uint64_t Slot(uint64_t hash) const { return (hash ^ (hash >> 29)) & mask_; }
    void Grow();

    Slots slots_;
    uint64_t mask_ = 0;
    uint64_t count_ = 0;
    uint64_t limit_ = 0;  // grow when count_ reaches it
};

}  // namespace VantorGame::Solver
