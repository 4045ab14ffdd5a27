// SolverSamples: the seeded sample deals the solver tests share, sized for the build (small
// under the sanitizers, where the solver runs many times slower).
#pragma once

#include <cstdint>

#include "tools/solver/Deal.h"

namespace VantorGame::Solver::Testing {

// Unoptimised and sanitizer builds run the solver many times slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
inline constexpr bool SLOW_BUILD = true;
#else
inline constexpr bool SLOW_BUILD = false;
#endif

inline int SampleDeals() { return SLOW_BUILD ? 30 : 60; }
inline uint64_t SampleBudget() { return SLOW_BUILD ? 20'000 : 200'000; }

// A sample deal that neither mode decides within a few million positions, for searches that
// must still be running when they are stopped.
inline constexpr int HARD_SAMPLE = 80;

inline Deal SampleDeal(int i) {
    DealRandom random(DealRandom::Mix(2024, 7, static_cast<uint64_t>(i)));
    return Deal::Random(random);
}

}  // namespace VantorGame::Solver::Testing
