// Lifetime statistics: best results, streaks, totals, the stored form, resets and damaged records.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "sdk/bus/Messenger.h"
#include "stats/DataStatistics.h"
#include "stats/TotalStats.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

// Checks the lifetime records that TotalStats keeps for mode 1 (draw one) and mode 3 (draw three).
// SetGameStats counts a finished game in the record of its mode and stores it, and GetTotalStats
// combines the two records on request. Tests either play games through SetGameStats or put record
// text into storage before it is loaded, then compare the figures in memory, after a Restart or in
// the stored text. A best of 0 means that none is set yet, which matters for moves and time, where
// lower is better.
class TotalStatsTest : public fhtest::SavedDataRun {
protected:
    void TearDown() override {
        // Listeners are dropped before the saved data is torn down. One of them refers to a local
        // counter of a test body that has already ended.
        Messenger::Cleanup();
        SavedDataRun::TearDown();
    }
    static TotalStats& T() { return *TotalStats::Instance(); }
};

// One finished game and the bests expected afterwards. The rows build on each other, so their
// order matters.
struct Game {
    bool won;
    int score, moves, time;
    // The bests after the game is counted.
    int bestMoves, bestScore, bestTime;
};

TEST_F(TotalStatsTest, BestResultsKeepFewestMovesHighestScoreShortestTime) {
    const std::vector<Game> games = {
        // A loss on a new record sets nothing.
        {false, 0, 0, 0, 0, 0, 0},
        {true, 500, 120, 300, 120, 500, 300},
        // Fewer moves but a longer time and a lower score.
        {true, 400, 100, 400, 100, 500, 300},
        // A loss after wins changes no best.
        {false, 0, 0, 0, 100, 500, 300},
        // Equal figures are no improvement; a higher score and a shorter time are.
        {true, 650, 100, 200, 100, 650, 200},
    };
    int played = 0;
    for (const Game& g : games) {
        SCOPED_TRACE("game " + std::to_string(played + 1));
        // Each best is judged separately: in the third game 100 moves replace 120, while the score
        // 400 and the time 400 leave 500 and 300 in place.
        T().SetGameStats(3, g.won, g.score, g.moves, g.time);
        ++played;
        const ModeStats& s = T().GetDraw3Stats();
        EXPECT_EQ(s.gamePlayed, played);
        EXPECT_EQ(s.lastGameResult, g.won);
        EXPECT_EQ(s.bestMoves, g.bestMoves);
        EXPECT_EQ(s.bestScore, g.bestScore);
        EXPECT_EQ(s.bestTime, g.bestTime);
    }
    EXPECT_EQ(T().GetDraw3Stats().gameWon, 3);
    // The three wins add up: 500 + 400 + 650. The losses bring 0.
    EXPECT_EQ(T().GetDraw3Stats().cumulativeScore, 1550);
    EXPECT_EQ(T().GetDraw1Stats().gamePlayed, 0) << "mode 3 games touch only draw three";

    // The checks the victory screen makes before counting: strict, and "any" while none is set.
    EXPECT_FALSE(T().IsNewBestMoves(3, 100));
    EXPECT_TRUE(T().IsNewBestMoves(3, 99));
    EXPECT_FALSE(T().IsNewBestScore(3, 650));
    EXPECT_TRUE(T().IsNewBestScore(3, 651));
    EXPECT_FALSE(T().IsNewBestTime(3, 200));
    EXPECT_TRUE(T().IsNewBestTime(3, 199));
    EXPECT_TRUE(T().IsNewBestMoves(1, 5000));
    EXPECT_TRUE(T().IsNewBestTime(1, 5000));
    // A score must be above the stored best, and an unset best is 0, so 0 is no record. Moves and
    // time need a special case here, since 5000 is not below 0.
    EXPECT_FALSE(T().IsNewBestScore(1, 0));
}

TEST_F(TotalStatsTest, StreakAndTotalsCombineBothModes) {
    // Draw one: W W L W W W; draw three: W W.
    for (bool won : {true, true, false, true, true, true})
        T().SetGameStats(1, won, won ? 300 : 0, won ? 90 : 0, won ? 240 : 0);
    T().SetGameStats(3, true, 800, 110, 180);
    T().SetGameStats(3, true, 700, 80, 500);
    EXPECT_EQ(T().GetDraw1Stats().winningStreak, 3);
    EXPECT_EQ(T().GetDraw3Stats().winningStreak, 2);

    const ModeStats total = T().GetTotalStats();
    EXPECT_EQ(total.gamePlayed, 8);
    EXPECT_EQ(total.gameWon, 7);
    // The longer of the two streaks, 3 and 2, not their sum.
    EXPECT_EQ(total.winningStreak, 3);
    // Each best may come from a different mode or game: the 80 moves belong to the draw three game
    // that took 500 seconds, the 180 seconds to the other one.
    EXPECT_EQ(total.bestMoves, 80);
    EXPECT_EQ(total.bestScore, 800);
    EXPECT_EQ(total.bestTime, 180);
    EXPECT_EQ(total.cumulativeScore, 5 * 300 + 1500);
    // Stays false in the combined record although the last game in both modes was won, so it must
    // not be read as a result.
    EXPECT_FALSE(total.lastGameResult);

    // With only one mode played, the totals take its bests, not the other mode's zeros.
    T().ResetData();
    T().SetGameStats(1, true, 300, 90, 240);
    EXPECT_EQ(T().GetTotalStats().bestMoves, 90);
    EXPECT_EQ(T().GetTotalStats().bestTime, 240);
    EXPECT_EQ(T().GetDraw3Stats().gamePlayed, 0);
}

TEST_F(TotalStatsTest, CountsAreStoredTellTheProgressRecordAndSendOneGoalMessagePerWin) {
    int sent = 0;
    Messenger::AddListener<>(TotalStats::WINNING_STEAK, BusListener<>(this, [&sent] { ++sent; }));
    // The test compares against this starting count, so games counted earlier make no difference.
    const int startsBefore = DataStatistics::Instance()->playTimes();

    T().SetGameStats(1, true, 420, 95, 187);
    T().SetGameStats(1, false, 0, 0, 0);
    EXPECT_EQ(sent, 1);
    // Both games count as played, the lost one too, while only the win sent the goal message.
    EXPECT_EQ(DataStatistics::Instance()->playTimes(), startsBefore + 2);
    // The loss ends the streak and clears the last result, but the bests and the cumulative score
    // of the win stay.
    EXPECT_EQ(Stored("draw1ModelStats"),
              "{\"gamePlayed\":2,\"gameWon\":1,\"winningStreak\":0,\"lastGameResult\":false,\"bestMoves\":95,"
              "\"bestScore\":420,\"bestTime\":187,\"cumulativeScore\":420}");
    EXPECT_EQ(Stored("draw3ModelStats"),
              "{\"gamePlayed\":0,\"gameWon\":0,\"winningStreak\":0,\"lastGameResult\":false,\"bestMoves\":0,"
              "\"bestScore\":0,\"bestTime\":0,\"cumulativeScore\":0}")
        << "a first use stores both new records at once";

    Restart();
    EXPECT_EQ(T().GetDraw1Stats().bestTime, 187);
    EXPECT_EQ(T().GetDraw1Stats().gamePlayed, 2);
    T().ResetData();
    // The zeros must have reached storage: if ResetData cleared only memory, this restart would
    // bring back the two games and the 420.
    Restart();
    EXPECT_EQ(T().GetDraw1Stats().gamePlayed, 0);
    EXPECT_EQ(T().GetDraw1Stats().bestScore, 0);
}

TEST_F(TotalStatsTest, SumsStopAtTheLargestFigureInsteadOfOverflowing) {
    // Stored before the first use of TotalStats in this test, so the record loads with these
    // figures without a Restart.
    Put("draw1ModelStats",
        "{\"gamePlayed\":" + std::to_string(INT_MAX) + ",\"cumulativeScore\":" + std::to_string(INT_MAX - 10) + "}");
    Put("draw3ModelStats", "{\"gamePlayed\":5,\"cumulativeScore\":1000}");
    T().SetGameStats(1, true, 500, 100, 100);
    EXPECT_EQ(T().GetDraw1Stats().gamePlayed, INT_MAX);
    // INT_MAX - 10 + 500 does not fit in an int, and signed overflow is undefined in C++, so the
    // sum has to be limited before it is formed.
    EXPECT_EQ(T().GetDraw1Stats().cumulativeScore, INT_MAX);
    // The combined figures need the same limit again: INT_MAX + 5 games and INT_MAX + 1000 points.
    EXPECT_EQ(T().GetTotalStats().gamePlayed, INT_MAX);
    EXPECT_EQ(T().GetTotalStats().cumulativeScore, INT_MAX);
}

TEST_F(TotalStatsTest, DamagedRecordsLoadAsNewWithALogLineAndPlayGoesOn) {
    struct Case {
        const char* stored;
        int gamePlayed;  // as loaded
        int bestScore;
    };
    const Case cases[] = {
        {"{\"gamePlayed\":4,", 0, 0},
        {"[1,2,3]", 0, 0},
        {"\"draw\"", 0, 0},
        // Readable, with members of the wrong kind or below zero: those read as 0, the rest stays.
        {"{\"gamePlayed\":7,\"gameWon\":\"many\",\"bestScore\":-40}", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Put("draw3ModelStats", c.stored);
        LogCapture log;
        Restart();
        EXPECT_EQ(T().GetDraw3Stats().gamePlayed, c.gamePlayed);
        EXPECT_EQ(T().GetDraw3Stats().gameWon, 0);
        EXPECT_EQ(T().GetDraw3Stats().bestScore, c.bestScore);
        // The log line may name either the stored record or the ModeStats type; both are accepted.
        EXPECT_TRUE(log.Has("draw3ModelStats") || log.Has("ModeStats")) << log.Text();
        T().SetGameStats(3, true, 250, 120, 300);
        // Counting goes on from what was loaded: 8 for the readable record with 7 games, 1 for the
        // others.
        EXPECT_EQ(T().GetDraw3Stats().gamePlayed, c.gamePlayed + 1);
        // 250 becomes the best in each case, because the stored -40 was also loaded as 0.
        EXPECT_EQ(T().GetDraw3Stats().bestScore, 250);
    }
}

TEST(ModeStatsText, WinPercentageAndBestTime) {
    struct Case {
        int played, won;
        const char* percentage;
    };
    // Rounded to two decimals with trailing zeros dropped: 5 of 8 gives 62.5%. 1 of 20001 is just
    // under 0.005% and rounds to 0%, while 1 of 2000 still shows 0.05%. With 0 games played there
    // is nothing to divide by, and the text is 0%.
    const Case cases[] = {{0, 0, "0%"},   {5, 0, "0%"},     {3, 2, "66.67%"}, {3, 1, "33.33%"},  {8, 5, "62.5%"},
                          {4, 4, "100%"}, {20001, 1, "0%"}, {7, 1, "14.29%"}, {200000, 1, "0%"}, {2000, 1, "0.05%"}};
    for (const Case& c : cases) {
        ModeStats s;
        s.gamePlayed = c.played;
        s.gameWon = c.won;
        EXPECT_EQ(s.WinPercentage(), c.percentage) << c.won << " of " << c.played;
    }
    ModeStats s;
    // A best time of 0 means no win yet and shows dashes instead of 00:00.
    EXPECT_EQ(s.BestTime(), "--:--");
    s.bestTime = 4530;
    // Minutes run past 59 without an hours field: 75 * 60 + 30 is 4530. Stats::FormatElapsed turns
    // to hours from 3600 seconds on.
    EXPECT_EQ(s.BestTime(), "75:30");
    s.bestTime = 59;
    EXPECT_EQ(s.BestTime(), "00:59");
}

}  // namespace
}  // namespace VantorGame
