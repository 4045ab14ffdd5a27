/*
 * Derives seeds and random numbers with integer arithmetic alone, so equal seeds give equal
 * sequences; SplitMix serves both the mixing of seeds and the generator's starting state.
 */
#include "tools/solver/DealRandom.h"

namespace VantorGame::Solver {

namespace {
constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

uint64_t DealRandom::SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t DealRandom::Mix(uint64_t seed, uint64_t stream, uint64_t index) {
    uint64_t state = seed;
    uint64_t a = SplitMix(state) ^ (stream * 0xD1B54A32D192ED03ull);
    a = SplitMix(a) ^ (index * 0x8CB92BA72F3D8DD7ull);
    return SplitMix(a);
}

DealRandom::DealRandom(uint64_t seed) {
    uint64_t state = seed;
    // The four successive states differ and SplitMix maps them one to one, so at most one word is
    // zero; an all-zero state would yield zeros for ever.
    for (auto& s : s_) s = SplitMix(state);
}

uint64_t DealRandom::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint32_t DealRandom::Below(uint32_t n) {
    // Rejection on the low word keeps the draw exactly uniform.
    const uint32_t limit = static_cast<uint32_t>(-n) % n;
    for (;;) {
        // The product's high word is the draw, in 0..n-1. For n = 52 the limit is 2^32 mod 52 =
        // 48, so low words 0 to 47 are drawn again.
        const uint64_t m = static_cast<uint64_t>(static_cast<uint32_t>(Next() >> 32)) * n;
        if (static_cast<uint32_t>(m) >= limit) return static_cast<uint32_t>(m >> 32);
    }
}

}  // namespace VantorGame::Solver
