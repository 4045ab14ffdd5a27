/*
 * Records how much of the bottom and top edge each banner owner covers and reports the largest of
 * each, with a counter that rises only when an entry changes.
 */
#include "engine/platform/BannerSpace.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {

namespace {

struct Room {
    std::map<const void*, std::pair<float, float>> taken;  // owner -> bottom, top
    uint64_t changes = 0;
};

Room& State() {
    static Room room;
    return room;
}

}  // namespace

void BannerSpace::Take(const void* owner, float bottom, float top) {
    Room& r = State();
    const auto it = r.taken.find(owner);
    // Repeating the same room does not count as a change.
    if (it != r.taken.end() && it->second == std::make_pair(bottom, top)) return;
    r.taken[owner] = {bottom, top};
    ++r.changes;
}

void BannerSpace::Free(const void* owner) {
    if (State().taken.erase(owner) > 0) ++State().changes;
}

float BannerSpace::Bottom() {
    // The edges are compared separately: owners with (50, 0) and (30, 20) give Bottom 50 and Top
    // 20. No owners give 0.
    float most = 0;
    for (const auto& [owner, room] : State().taken) most = std::max(most, room.first);
    return most;
}

float BannerSpace::Top() {
    float most = 0;
    for (const auto& [owner, room] : State().taken) most = std::max(most, room.second);
    return most;
}

uint64_t BannerSpace::Changes() { return State().changes; }

}  // namespace engine
