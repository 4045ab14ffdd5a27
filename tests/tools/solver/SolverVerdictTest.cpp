// Verdicts on small positions built by hand, and a search stopped from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/tools/solver/SolverSamples.h"
#include "tests/tools/solver/TableFixture.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame::Solver {
namespace {

using Testing::Endgame;
using Verdict = SolveResult::Verdict;

struct VerdictCase {
    const char* name;
    Table table;
    int draw;
    Verdict verdict;
    size_t lineLength;  // moves of the winning line, when it is fixed (0: any)
};

class HandBuilt : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(HandBuilt, GetsItsVerdict) {
    const VerdictCase& c = GetParam();
    ASSERT_EQ(c.table.Problem(), "");
    KlondikeSolver solver;
    const SolveResult r = solver.Solve(c.table, {c.draw, 50'000});
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_FALSE(r.cancelled);
    if (c.lineLength > 0) {
        EXPECT_EQ(r.moves.size(), c.lineLength);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HandBuilt,
    ::testing::Values(
        // The king of hearts goes home and turns the queen of spades; she and her king follow.
        VerdictCase{"WonInThreeMoves", Endgame({11, 12, 13, 13}, {{"QS", "KH"}, {"", "KS"}}), 1, Verdict::won, 3},
        // Each king lies on the next card its suit needs (the ten of spades under the king of
        // spades, and so on), every column is taken and nothing can be laid anywhere: no column
        // ever comes free for a king to lift, so the cards under them stay down.
        VerdictCase{
            "LostUnderItsKings",
            Endgame(
                {9, 9, 9, 11},
                {{"10S", "KS"}, {"10H", "KH"}, {"10C", "KC"}, {"QD", "KD"}, {"QS", "JS"}, {"QH", "JH"}, {"QC", "JC"}}),
            1, Verdict::lost, 0},
        // The same cards with the first column's king and ten swapped: the ten goes home and
        // frees the column, and from there everything follows.
        VerdictCase{
            "WonWhenTheTenLiesOnTop",
            Endgame(
                {9, 9, 9, 11},
                {{"KS", "10S"}, {"10H", "KH"}, {"10C", "KC"}, {"QD", "KD"}, {"QS", "JS"}, {"QH", "JH"}, {"QC", "JC"}}),
            1, Verdict::won, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// (A table blocked by the stock's order in draw three alone is SolverRules' StockOrder.)

TEST(SolverCancel, AFlagSetDuringASearchEndsItUndecided) {
    // A deal that needs far more positions than the test will let it search.
    const Table t = Testing::SampleDeal(Testing::HARD_SAMPLE).ToTable();
    std::atomic<bool> cancel{false};
    KlondikeSolver solver;
    SolveResult r;
    std::thread worker([&] { r = solver.Solve(t, {1, 500'000'000, 8000, &cancel}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel = true;
    worker.join();
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.verdict, Verdict::undecided);
}

TEST(SolverCancel, AFlagAlreadySetStopsAtOnceAndAClearOneChangesNothing) {
    const Table t = Testing::SampleDeal(Testing::HARD_SAMPLE).ToTable();
    std::atomic<bool> cancel{true};
    KlondikeSolver solver;
    const SolveResult stopped = solver.Solve(t, {1, 200'000, 8000, &cancel});
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_LT(stopped.positions, 5'000u);

    cancel = false;
    const SolveResult flagged = solver.Solve(t, {1, 20'000, 8000, &cancel});
    const SolveResult plain = solver.Solve(t, {1, 20'000});
    EXPECT_FALSE(flagged.cancelled);
    EXPECT_EQ(flagged.verdict, plain.verdict);
    EXPECT_EQ(flagged.positions, plain.positions);
}

}  // namespace
}  // namespace VantorGame::Solver
