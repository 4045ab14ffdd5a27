// The solver against a plain breadth-first search of every legal move on small endgames.
#include <gtest/gtest.h>

#include "tests/tools/solver/PlainTable.h"
#include "tests/tools/solver/SolverSamples.h"
#include "tools/solver/Card.h"
#include "tools/solver/DealRandom.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame::Solver {
namespace {

using Testing::PlainTable;

// A late position: each foundation up to three cards short, the rest dealt into five columns
// (often one face-down card under the face-up one) and the stock.
Table RandomEndgame(DealRandom& random) {
    Table t;
    std::vector<int> rest;
    for (int suit = 0; suit < 4; ++suit) {
        const int height = 13 - static_cast<int>(random.Below(4));
        for (int rank = 1; rank <= 13; ++rank) {
            if (rank <= height)
                t.foundations[suit].push_back(Card::Make(suit, rank));
            else
                rest.push_back(Card::Make(suit, rank));
        }
    }
    random.Shuffle(rest);
    auto take = [&rest]() {
        const int card = rest.back();
        rest.pop_back();
        return card;
    };
    for (int c = 0; c < 5 && !rest.empty(); ++c) {
        if (rest.size() > 1 && random.Below(10) < 6) t.down[c].push_back(take());
        t.up[c].push_back(take());
    }
    t.stock = rest;
    return t;
}

PlainTable ToPlain(const Table& t, int draw) {
    std::array<std::vector<PlainTable::Card>, 14> piles;
    auto add = [&piles](int pile, int card, bool up) {
        piles[pile].push_back({Card::Suit(card), Card::Rank(card), up});
    };
    for (int f = 0; f < 4; ++f)
        for (int card : t.foundations[f]) add(f, card, true);
    for (int c = 0; c < 7; ++c) {
        for (int card : t.down[c]) add(Table::COLUMN + c, card, false);
        for (int card : t.up[c]) add(Table::COLUMN + c, card, true);
    }
    for (int card : t.waste) add(Table::WASTE, card, true);
    for (int card : t.stock) add(Table::STOCK, card, false);
    return PlainTable(piles, draw);
}

class SolverReference : public ::testing::TestWithParam<int> {};

TEST_P(SolverReference, AgreesWithAPlainSearchOnSmallEndgames) {
    const int draw = GetParam();
    const int tables = Testing::SLOW_BUILD ? 8 : 150;
    KlondikeSolver solver;
    DealRandom random(DealRandom::Mix(77, static_cast<uint64_t>(draw), 0));
    int compared = 0;
    for (int i = 0; i < tables; ++i) {
        const Table t = RandomEndgame(random);
        ASSERT_EQ(t.Problem(), "");
        const PlainTable plain = ToPlain(t, draw);
        const auto reference = plain.Winnable(4'000);
        if (!reference) continue;
        const SolveResult r = solver.Solve(t, {draw, 1'000'000});
        ASSERT_NE(r.verdict, SolveResult::Verdict::undecided) << "table " << i;
        EXPECT_EQ(r.verdict == SolveResult::Verdict::won, *reference) << "table " << i << ": " << plain.Key();
        if (r.verdict == SolveResult::Verdict::won) {
            PlainTable replay = plain;
            for (const GameMove& m : r.moves) ASSERT_TRUE(replay.Play(m)) << "table " << i << ": " << replay.Error();
            EXPECT_TRUE(replay.IsWon()) << "table " << i;
        }
        ++compared;
    }
    // Enough tables were compared for the test to mean something. (Such late positions are
    // nearly always won — cards can come back from the foundations — so this mostly shows that
    // the solver's move limits and safe moves lose no win; lost verdicts are checked elsewhere.)
    EXPECT_GT(compared, tables / 2);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, SolverReference, ::testing::Values(1, 3),
                         [](const auto& info) { return "Draw" + std::to_string(info.param); });

}  // namespace
}  // namespace VantorGame::Solver
