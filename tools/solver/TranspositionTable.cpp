/*
 * Keeps a set of 64-bit hashes in one flat array where zero marks an empty slot, so hash 0 is
 * stored as 1. Reset must run before the first Insert, as it allocates the slots and sets the
 * growth limit. Lookups walk on from the hash's slot, wrapping at the end, until they meet the
 * hash or a zero; growing at half full keeps zeros available to stop them.
 */
#include "tools/solver/TranspositionTable.h"

#include <cstring>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace VantorGame::Solver {

namespace {
constexpr uint64_t INITIAL_SLOTS = 1u << 15;
constexpr uint64_t LARGE_PAGE = 2u << 20;
}  // namespace

TranspositionTable::Slots TranspositionTable::Allocate(uint64_t count) {
    const uint64_t bytes = count * sizeof(uint64_t);
    // Large tables are aligned to and, where the system offers it, backed by large pages: the
    // probes are random, and small pages would make most of them miss the address cache too.
    const uint64_t align = bytes >= LARGE_PAGE ? LARGE_PAGE : 64;
    void* p = std::aligned_alloc(align, bytes);
    if (p == nullptr) throw std::bad_alloc();
#ifdef __linux__
    // Must precede the memset, whose first touch makes the system back the pages.
    if (bytes >= LARGE_PAGE) madvise(p, bytes, MADV_HUGEPAGE);
#endif
    std::memset(p, 0, bytes);
    return Slots(static_cast<uint64_t*>(p));
}

void TranspositionTable::Reset() {
    if (!slots_ || mask_ + 1 != INITIAL_SLOTS) {
        slots_ = Allocate(INITIAL_SLOTS);
    } else {
        std::memset(slots_.get(), 0, INITIAL_SLOTS * sizeof(uint64_t));
    }
    mask_ = INITIAL_SLOTS - 1;
    count_ = 0;
    limit_ = INITIAL_SLOTS / 2;
}

bool TranspositionTable::Insert(uint64_t hash) {
    if (hash == 0) hash = 1;
    // With 32768 slots, the call after the 16384th stored hash doubles the table, even for a
    // duplicate.
    if (count_ >= limit_) Grow();
    for (uint64_t i = Slot(hash);; i = (i + 1) & mask_) {
        const uint64_t s = slots_[i];
        if (s == hash) return false;
        if (s == 0) {
            slots_[i] = hash;
            ++count_;
            return true;
        }
    }
}

bool TranspositionTable::Contains(uint64_t hash) const {
    if (hash == 0) hash = 1;
    if (!slots_) return false;
    for (uint64_t i = Slot(hash);; i = (i + 1) & mask_) {
        const uint64_t s = slots_[i];
        if (s == hash) return true;
        if (s == 0) return false;
    }
}

void TranspositionTable::Grow() {
    const uint64_t oldSize = mask_ + 1;
    // Allocated before any member changes, so a throw leaves the table intact.
    Slots old = Allocate(oldSize * 2);
    old.swap(slots_);
    mask_ = oldSize * 2 - 1;
    limit_ = (mask_ + 1) / 2;
    for (uint64_t j = 0; j < oldSize; ++j) {
        const uint64_t s = old[j];
        if (s == 0) continue;
        // The wider mask can move a hash, so each is placed anew; stored hashes are distinct, so
        // no equality check is needed.
        uint64_t i = Slot(s);
        while (slots_[i] != 0) i = (i + 1) & mask_;
        slots_[i] = s;
    }
}

}  // namespace VantorGame::Solver
