// The solver plays the game's own rules: hand-made tables whose verdict or line depends on one rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/solver/TableFixture.h"
#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame::Solver {
namespace {

using Testing::Cards;
using Testing::Endgame;
using Verdict = SolveResult::Verdict;

SolveResult Solve(const Table& table, int draw, uint64_t budget = 100'000) {
    KlondikeSolver solver;
    return solver.Solve(table, {draw, budget});
}

// The other suits are home; the four to ten of spades lie one to a column, and the rest of the
// spades wait in the stock or the waste in a given order. No column is free, so no king can
// come back down from a foundation and nothing but the next spade can move.
struct StockCase {
    const char* name;
    const char* stock;  // next card first
    const char* waste;  // bottom first
    Verdict drawOne;
    Verdict drawThree;
};

class StockOrder : public ::testing::TestWithParam<StockCase> {};

TEST_P(StockOrder, DecidesAsTheTurnsShowTheCards) {
    const StockCase& c = GetParam();
    const Table t =
        Endgame({0, 13, 13, 13}, {{"", "4S"}, {"", "5S"}, {"", "6S"}, {"", "7S"}, {"", "8S"}, {"", "9S"}, {"", "10S"}},
                c.stock, c.waste);
    ASSERT_EQ(t.Problem(), "");
    EXPECT_EQ(Solve(t, 1).verdict, c.drawOne);
    EXPECT_EQ(Solve(t, 3).verdict, c.drawThree);
}

INSTANTIATE_TEST_SUITE_P(
    Talon, StockOrder,
    ::testing::Values(
        // Three at a time shows the three and then the king, however often the waste is turned over.
        StockCase{"LowFirst", "AS 2S 3S JS QS KS", "", Verdict::won, Verdict::lost},
        StockCase{"HighFirst", "3S 2S AS KS QS JS", "", Verdict::won, Verdict::won},
        // Only the waste's top card plays; turned over, the waste's bottom card comes first.
        StockCase{"WasteTopFirst", "", "KS QS JS 3S 2S AS", Verdict::won, Verdict::won},
        StockCase{"WasteBottomFirst", "", "AS 2S 3S JS QS KS", Verdict::won, Verdict::lost}),
    [](const auto& info) { return std::string(info.param.name); });

// The five of hearts must move to turn the cards under it (among them the four of hearts and the
// six of clubs); the only black six it can take is on its foundation and has to come back down
// onto a red seven first.
TEST(SolverRules, TakesACardBackFromAFoundationWhenNothingElseWins) {
    const Table t = Endgame({6, 3, 3, 6}, {{"6C 4H 4C", "5H"},
                                           {"", "7D"},
                                           {"", "KS QH JS 10H 9S 8H 7S 6H"},
                                           {"", "KH QS JH 10S 9H 8S 7H"},
                                           {"", "KC QD JC 10D 9C 8D 7C"},
                                           {"", "KD QC JD 10C 9D 8C"}});
    ASSERT_EQ(t.Problem(), "");
    const SolveResult r = Solve(t, 1);
    ASSERT_EQ(r.verdict, Verdict::won);
    bool fromFoundation = false;
    for (const GameMove& m : r.moves) fromFoundation |= m.from < 4 && m.to >= Table::COLUMN;
    EXPECT_TRUE(fromFoundation);
}

// The seven of hearts must leave the eight of spades for it to go to its foundation and turn
// the cards under it; the only place the seven can take is the eight of clubs, so part of a
// run moves.
TEST(SolverRules, MovesPartOfARunToFreeTheCardUnderIt) {
    const Table t = Endgame({7, 5, 7, 13}, {{"9H 6H", "8S 7H"}, {"", "8C"}});
    ASSERT_EQ(t.Problem(), "");
    const SolveResult r = Solve(t, 1);
    ASSERT_EQ(r.verdict, Verdict::won);
    EXPECT_NE(std::find(r.moves.begin(), r.moves.end(), GameMove{Table::COLUMN, Table::COLUMN + 1, 1}), r.moves.end());
}

// Columns whose lowest face-up cards need each other's face-down cards: the queen of clubs
// needs a red king (both under her and the four of diamonds), the four a black five (both
// under the queen) or the ace of diamonds (under the queen). Lost, and shown so at once.
TEST(SolverRules, ProvesADealLostWhenColumnsHoldEachOtherDown) {
    const auto deal = Deal::Parse(
        "1-8 |1-13 3-4 |0-7 1-3 2-8 |1-11 3-6 2-13 3-5 |0-8 1-6 0-10 3-3 3-9 |1-9 2-9 2-2 2-6 0-11 0-6 "
        "|2-7 3-13 2-5 3-1 0-13 0-5 2-12 |1-10 0-2 2-1 2-4 3-8 2-11 1-7 0-1 1-5 3-7 1-4 1-12 3-10 0-4 "
        "3-11 3-2 0-3 0-9 0-12 2-3 1-2 2-10 1-1 3-12");
    ASSERT_TRUE(deal.has_value());
    for (int draw : {1, 3}) {
        const SolveResult r = Solve(deal->ToTable(), draw);
        EXPECT_EQ(r.verdict, Verdict::lost);
        EXPECT_LT(r.positions, 100u);
    }
}

TEST(SolverRules, GivesUpAtItsBudget) {
    DealRandom random(3);
    const Deal deal = Deal::Random(random);
    const SolveResult r = Solve(deal.ToTable(), 1, 5);
    EXPECT_EQ(r.verdict, Verdict::undecided);
    EXPECT_LE(r.positions, 6u);
}

TEST(SolverRules, RefusesATableThatIsNotWellFormed) {
    Table t = Endgame({13, 13, 13, 12}, {});
    t.stock.push_back(t.stock.front());  // the king of diamonds twice
    EXPECT_THROW(Solve(t, 1), std::invalid_argument);
}

}  // namespace
}  // namespace VantorGame::Solver
