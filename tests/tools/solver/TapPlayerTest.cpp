// The tap player behind level 0: its wins are real wins, and its taps go where the game's do.
#include <gtest/gtest.h>

#include "tests/tools/solver/PlainTable.h"
#include "tests/tools/solver/SolverSamples.h"
#include "tests/tools/solver/TableFixture.h"
#include "tools/solver/TapPlayer.h"

namespace VantorGame::Solver {
namespace {

TEST(TapPlayer, EveryWinReplaysToAWin) {
    int won = 0;
    for (int i = 0; i < Testing::SampleDeals(); ++i) {
        const Deal deal = Testing::SampleDeal(i);
        for (int draw : {1, 3}) {
            const TapPlayer::Result r = TapPlayer::Play(deal.ToTable(), draw);
            if (!r.won) continue;
            ++won;
            Testing::PlainTable table(deal.ToLine(true), draw);
            for (const GameMove& m : r.moves) ASSERT_TRUE(table.Play(m)) << "deal " << i << ": " << table.Error();
            EXPECT_TRUE(table.IsWon()) << "deal " << i;
        }
    }
    EXPECT_GT(won, 0);
}

// A tapped single card goes to a foundation before a column: the first tap, on the two of hearts
// in the first column, could put it on the three of clubs next to it but sends it home.
TEST(TapPlayer, SendsASingleCardToItsFoundationFirst) {
    const Table t = Testing::Endgame({13, 1, 2, 13}, {{"", "2H"}, {"", "3C"}});
    ASSERT_EQ(t.Problem(), "");
    const TapPlayer::Result r = TapPlayer::Play(t, 1);
    ASSERT_FALSE(r.moves.empty());
    EXPECT_EQ(r.moves.front(), (GameMove{Table::COLUMN, 1, 1}));
}

}  // namespace
}  // namespace VantorGame::Solver
