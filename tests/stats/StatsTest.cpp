// The game's score, moves and clock: what each operation does to them, the clock's text and the stored JSON.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "stats/Stats.h"

namespace VantorGame {
namespace {

// Drives Stats with a manual clock, so elapsed time changes only when a test advances it. The
// clock is installed before the Application is created, and Stats is fetched once the Application
// exists. The tests then change score, moves and time through the game's operations or set the
// fields directly, and read back the figures, the clock text or the JSON.
class StatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Install(&clock);
        app = std::make_unique<engine::Application>();
        stats = Stats::Instance();
    }
    void TearDown() override {
        // The application goes first, while the clock is still installed. The clock is then
        // uninstalled because it is a member of this fixture and ends with it.
        app.reset();
        engine::Clock::Install(nullptr);
    }
    engine::ManualClock clock;
    std::unique_ptr<engine::Application> app;
    Stats* stats = nullptr;
};

TEST_F(StatsTest, TheClockStartsWithTheFirstMoveAndBanksEachRunningSpanOnce) {
    EXPECT_EQ(stats->time(), "00:00");
    clock.Advance(30);
    EXPECT_EQ(stats->time(), "00:00");  // not before the first move
    stats->AddMoves();
    clock.Advance(75);
    EXPECT_EQ(stats->time(), "01:15");
    stats->Pause();
    stats->Pause();  // background, back, background again without a move
    clock.Advance(500);
    // 75 and not 150: the first Pause banks the running span, the second finds the clock stopped
    // and adds nothing.
    EXPECT_EQ(stats->timeElapse, 75);
    EXPECT_EQ(stats->time(), "01:15");
    stats->AddMoves();
    clock.Advance(5);
    // The banked 75 seconds plus 5 new ones; the 500 seconds spent paused do not count.
    EXPECT_EQ(stats->time(), "01:20");
    EXPECT_EQ(stats->moves, 2);
    stats->Reset();
    EXPECT_EQ(stats->time(), "00:00");
    EXPECT_TRUE(stats->pause);
}

// The clock keeps running past 2038-01-19, when whole seconds since 1970 leave 32 bits.
TEST(StatsClock, CountsAcrossTheEndOf32BitSeconds) {
    // Starts 30 seconds before the 32-bit limit, so the 95-second advance ends 65 seconds beyond
    // it. Widening to 64 bits keeps the start time and the difference exact.
    engine::ManualClock clock(int64_t{INT32_MAX} - 30);
    engine::Clock::Install(&clock);
    {
        // The inner scope ends the application before the local clock is uninstalled.
        engine::Application app;
        Stats* stats = Stats::Instance();
        stats->AddMoves();
        EXPECT_EQ(stats->startTime, int64_t{INT32_MAX} - 30);
        clock.Advance(95);
        EXPECT_EQ(stats->time(), "01:35");
        stats->Pause();
        EXPECT_EQ(stats->timeElapse, 95);
    }
    engine::Clock::Install(nullptr);
}

TEST(StatsFormat, WritesMinutesAndSecondsAndHoursFromAnHourOn) {
    // 3725 is 1 hour, 2 minutes and 5 seconds. The hours field has at least two digits and grows
    // when needed, as 360000 seconds shows.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},       {59, "00:59"},      {3599, "59:59"},
                                                 {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Stats::FormatElapsed(seconds), text) << seconds;
}

TEST_F(StatsTest, ScoreNeverGoesBelowZeroButTheMoveOffAFoundationStillReportsMinusTen) {
    stats->score = 4;
    // The return value is the nominal change, not the applied one: the score only falls from 4 to
    // 0.
    EXPECT_EQ(stats->MoveOutSite(), -10);
    EXPECT_EQ(stats->score, 0);
    stats->score = 12;
    stats->MinusScore(15);
    EXPECT_EQ(stats->score, 0);
    EXPECT_EQ(stats->Move2Site() + stats->FlipCard() + stats->DrawCard(), 20);
    EXPECT_EQ(stats->score, 20);
}

TEST_F(StatsTest, TheWinBonusRewardsSpeedAndFewMoves) {
    struct Case {
        int seconds, moves, bonus;
    };
    const Case cases[] = {{200, 130, 80}, {301, 130, 0}, {150, 60, 160}, {100, 52, 240 + 300}, {0, 52, 0}, {120, 0, 0}};
    for (const Case& c : cases) {
        stats->Reset();
        stats->score = 100;
        // Set directly while the clock is stopped, so SetWin sees exactly these seconds. They must
        // be in place before the call, which turns them into points: 200 seconds and 130 moves
        // raise 100 to 180.
        stats->timeElapse = c.seconds;
        stats->moves = c.moves;
        stats->SetWin();
        EXPECT_EQ(stats->score, 100 + c.bonus) << c.seconds << " s, " << c.moves << " moves";
    }
}

TEST_F(StatsTest, ItsJsonHoldsScoreMovesAndTimeAndRestoresTheClockText) {
    stats->score = 85;
    stats->moves = 40;
    stats->timeElapse = 3725;
    EXPECT_EQ(stats->ToJsonString(), R"({"score":85,"moves":40,"timeElapse":3725})");
    const std::string text = stats->ToJsonString();
    stats->Reset();
    stats->FromJsonString(text);
    EXPECT_EQ(stats->score, 85);
    EXPECT_EQ(stats->moves, 40);
    EXPECT_EQ(stats->time(), "01:02:05");
    EXPECT_TRUE(stats->pause);  // stays stopped until the next move
    // Member order does not matter, and a missing member reads as 0 instead of keeping the earlier
    // 40 moves.
    stats->FromJsonString(R"({"timeElapse":61,"score":3})");
    EXPECT_EQ(stats->moves, 0);
    EXPECT_EQ(stats->time(), "01:01");
    stats->FromJsonString("not json");  // left as it was
    EXPECT_EQ(stats->score, 3);
}

}  // namespace
}  // namespace VantorGame
