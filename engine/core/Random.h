// The program's source of random integers and reals; seeded by --seed or in tests.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform real in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform real in [0, 1).
    double Value();

    // The shared source the game draws from.
    static Random& Global();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
