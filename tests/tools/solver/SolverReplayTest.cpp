// Every winning line the solver reports must win when replayed through PlainTable.
#include <gtest/gtest.h>

#include "tests/tools/solver/PlainTable.h"
#include "tests/tools/solver/SolverSamples.h"
#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame::Solver {
namespace {

using Testing::PlainTable;

// Replays `moves` from `deal`; empty when the line wins, otherwise what went wrong.
std::string Replay(const Deal& deal, int draw, const std::vector<GameMove>& moves) {
    PlainTable table(deal.ToLine(true), draw);
    for (size_t i = 0; i < moves.size(); ++i)
        if (!table.Play(moves[i])) return "move " + std::to_string(i) + ": " + table.Error();
    return table.IsWon() ? std::string() : "the line ends without a win";
}

class SolverReplay : public ::testing::TestWithParam<int> {};

TEST_P(SolverReplay, EveryReportedWinReplaysToAWin) {
    const int draw = GetParam();
    KlondikeSolver solver;
    int won = 0;
    for (int i = 0; i < Testing::SampleDeals(); ++i) {
        const Deal deal = Testing::SampleDeal(i);
        const SolveResult r = solver.Solve(deal.ToTable(), {draw, Testing::SampleBudget()});
        if (r.verdict != SolveResult::Verdict::won) {
            EXPECT_TRUE(r.moves.empty());
            continue;
        }
        ++won;
        EXPECT_EQ(Replay(deal, draw, r.moves), "") << "deal " << i << ": " << deal.ToLine(true);
    }
    // A random deal is won far more often than not; a sample with few wins tests little.
    EXPECT_GT(won, Testing::SampleDeals() / 2);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, SolverReplay, ::testing::Values(1, 3),
                         [](const auto& info) { return "Draw" + std::to_string(info.param); });

}  // namespace
}  // namespace VantorGame::Solver
