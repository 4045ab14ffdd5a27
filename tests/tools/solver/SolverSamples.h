// SolverSamples: the seeded sample deals the solver tests share, sized for the build (small
// under the sanitizers, where the solver runs many times slower).
#pragma once

#include <cstdint>

#include "tools/solver/Deal.h"

namespace VantorGame::Solver::Testing {

#if defined(__SANITIZE_ADDRESS__) || defined(FH_SLOW_BUILD)
inline int SampleDeals() { return 12; }
inline uint64_t SampleBudget() { return 20'000; }
#else
inline int SampleDeals() { return 60; }
inline uint64_t SampleBudget() { return 200'000; }
#endif

inline Deal SampleDeal(int i) {
    DealRandom random(DealRandom::Mix(2024, 7, static_cast<uint64_t>(i)));
    return Deal::Random(random);
}

}  // namespace VantorGame::Solver::Testing
