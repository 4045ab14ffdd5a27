#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Rejection sampling keeps the draw uniform and the sequence the same on every library.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = engine_();
    } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + static_cast<float>(Value()) * (maxInclusive - minInclusive);
}

double Random::Value() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

Random& Random::Global() {
    static Random shared;
    return shared;
}

}  // namespace engine
