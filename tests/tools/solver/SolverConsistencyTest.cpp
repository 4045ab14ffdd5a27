// The solver agrees with itself: a proof of loss does not give way to a larger budget, and a deal
// with its suits renamed (colours kept) gets the same verdict.
#include <gtest/gtest.h>

#include "tests/tools/solver/SolverSamples.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame::Solver {
namespace {

using Verdict = SolveResult::Verdict;

class SolverConsistency : public ::testing::TestWithParam<int> {};

TEST_P(SolverConsistency, ALostDealStaysLostWithALargerBudget) {
    const int draw = GetParam();
    KlondikeSolver solver;
    // Lost deals are the rarer kind: look further into the sample stream for enough of them.
    const int wanted = Testing::SLOW_BUILD ? 2 : 6;
    int lost = 0;
    for (int i = 0; i < 10 * Testing::SampleDeals() && lost < wanted; ++i) {
        const Table table = Testing::SampleDeal(i).ToTable();
        if (solver.Solve(table, {draw, Testing::SampleBudget()}).verdict != Verdict::lost) continue;
        ++lost;
        EXPECT_EQ(solver.Solve(table, {draw, 4 * Testing::SampleBudget()}).verdict, Verdict::lost) << "deal " << i;
    }
    EXPECT_EQ(lost, wanted);
}

TEST_P(SolverConsistency, RenamingTheSuitsOfAColourChangesNoVerdict) {
    const int draw = GetParam();
    KlondikeSolver solver;
    // Spades <-> clubs, hearts <-> diamonds.
    constexpr std::array<int, 4> SWAP{2, 3, 0, 1};
    int decided = 0;
    for (int i = 0; i < Testing::SampleDeals(); ++i) {
        const Deal deal = Testing::SampleDeal(i);
        const Verdict a = solver.Solve(deal.ToTable(), {draw, Testing::SampleBudget()}).verdict;
        const Verdict b = solver.Solve(deal.WithSuits(SWAP).ToTable(), {draw, Testing::SampleBudget()}).verdict;
        if (a == Verdict::undecided || b == Verdict::undecided) continue;
        ++decided;
        EXPECT_EQ(a, b) << "deal " << i << ": " << deal.ToLine(true);
    }
    EXPECT_GT(decided, Testing::SampleDeals() / 2);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, SolverConsistency, ::testing::Values(1, 3),
                         [](const auto& info) { return "Draw" + std::to_string(info.param); });

}  // namespace
}  // namespace VantorGame::Solver
