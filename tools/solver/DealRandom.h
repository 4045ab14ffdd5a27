// DealRandom: a small seeded generator (xoshiro256**, seeded by splitmix64) so deal lists are
// the same on every machine and compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace VantorGame::Solver {

class DealRandom {
public:
    explicit DealRandom(uint64_t seed);
    // A seed for item `index` of stream `stream` under `seed`: items can be made in any order
    // (and on any thread) and still come out the same.
    static uint64_t Mix(uint64_t seed, uint64_t stream, uint64_t index);
    static uint64_t SplitMix(uint64_t& state);

    uint64_t Next();
    // Uniform in [0, n), n > 0, without bias.
    uint32_t Below(uint32_t n);
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = Below(static_cast<uint32_t>(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    uint64_t s_[4];
};

}  // namespace VantorGame::Solver
