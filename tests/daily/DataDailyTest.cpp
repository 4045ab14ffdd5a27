// Daily records: month keys, crowns and medals over months of 28 to 31 days, the best day of a
// month, replays, restarts, damaged stored texts and dates outside the calendar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/DataDaily.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

class DataDailyTest : public fhtest::SavedDataRun {
protected:
    static DataDaily& D() { return *DataDaily::Instance(); }
    // The stored text of a month without scores, written without blanks because the tests compare
    // it character by character.
    static std::string Zeros() {
        std::string out = "[0";
        for (int i = 1; i < DataDaily::DAYS; ++i) out += ",0";
        return out + "]";
    }
};

TEST_F(DataDailyTest, AMonthNeverSeenReadsZeroAndIsStoredUnderItsKey) {
    struct Case {
        int year, month;
        const char* key;
    };
    const Case cases[] = {{2022, 1, "2022_1"}, {2021, 12, "2021_12"}, {2021, 3, "2021_3"}, {2100, 10, "2100_10"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Has(c.key));
        // Reading is enough to store a month: the key is absent before these two calls, and a full
        // list of zeros is there after them.
        EXPECT_EQ(D().GetScore(c.year, c.month, 15), 0);
        EXPECT_FALSE(D().Solved(c.year, c.month, 15));
        EXPECT_EQ(Stored(c.key), Zeros()) << c.key;
    }
    // The month number in a key has no leading zero.
    EXPECT_FALSE(Has("2022_01"));
    EXPECT_EQ(Stored("allTimeCrown"), "0");
    // Asking for scores does not change which month the calendar shows.
    EXPECT_EQ(D().showingYear, 0);
    EXPECT_EQ(D().showingMonth, 0);
}

TEST_F(DataDailyTest, CrownsAndMedalsOverMonthsOfEveryLength) {
    struct Case {
        int year, month, days;
    };
    // The century years test the leap rule: 2100 divides by 100 but not by 400 and keeps 28 days
    // in February, while 2000 divides by 400 and has 29.
    const Case cases[] = {{2026, 2, 28}, {2028, 2, 29}, {2100, 2, 28}, {2000, 2, 29}, {2026, 4, 30}, {2026, 1, 31}};
    int crowns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "_" + std::to_string(c.month));
        ASSERT_EQ(DataDaily::DaysInMonth(c.year, c.month), c.days);
        std::vector<std::pair<int, int>> medals;  // (solved days, medal) at each award
        for (int day = 1; day <= c.days; ++day) {
            D().SetTodayScore(c.year, c.month, day, 100 * day);
            const int count = D().GetCompleteCount(c.year, c.month);
            ASSERT_EQ(count, day);
            // A medal is reported only at the exact count that earns it and a negative number
            // otherwise. Over a month of 28 days the pairs are (10, 0), (20, 1) and (28, 2), with
            // nothing pushed for the days between.
            if (int medal = DataDaily::MedalReached(count, c.days); medal >= 0) medals.emplace_back(count, medal);
        }
        // Crowns add up over all the months: 28, 57, 85, 114, 144 and finally 175.
        crowns += c.days;
        EXPECT_EQ(D().allTimeCrown, crowns);
        EXPECT_EQ(medals, (std::vector<std::pair<int, int>>{{10, 0}, {20, 1}, {c.days, 2}}));
        // The whole list: the month's days, then zeros up to 31.
        std::string expected = "[";
        for (int day = 1; day <= DataDaily::DAYS; ++day)
            expected += (day > 1 ? "," : "") + std::to_string(day <= c.days ? 100 * day : 0);
        EXPECT_EQ(Stored(std::to_string(c.year) + "_" + std::to_string(c.month)), expected + "]");
        EXPECT_EQ(DataDaily::MedalTarget(2, c.days), c.days);
    }
    EXPECT_EQ(Stored("allTimeCrown"), std::to_string(crowns));
}

TEST_F(DataDailyTest, ReplaysOverwriteWithoutACrownAndTheBestDayMustBeBeatenStrictly) {
    // Without a solved day the best counts as 0, so 1 beats it and 0, being equal, does not.
    EXPECT_TRUE(D().TopScoreInMonth(2026, 5, 1)) << "a month without a solved day";
    EXPECT_FALSE(D().TopScoreInMonth(2026, 5, 0));

    D().SetTodayScore(2026, 5, 3, 800);
    D().SetTodayScore(2026, 5, 4, 600);
    EXPECT_EQ(D().allTimeCrown, 2);
    EXPECT_FALSE(D().TopScoreInMonth(2026, 5, 800));
    EXPECT_TRUE(D().TopScoreInMonth(2026, 5, 801));

    D().SetTodayScore(2026, 5, 3, 250);  // a replay with a lower score
    EXPECT_EQ(D().allTimeCrown, 2);
    EXPECT_EQ(D().GetScore(2026, 5, 3), 250);
    // The best is taken from the scores as they stand now. Day 3 has dropped from 800 to 250,
    // which leaves 600 on day 4, and 700 beats that.
    EXPECT_TRUE(D().TopScoreInMonth(2026, 5, 700));

    // From here on the values come from the stored texts, not from memory.
    Restart();
    EXPECT_EQ(D().allTimeCrown, 2);
    EXPECT_EQ(D().GetScore(2026, 5, 3), 250);
    EXPECT_EQ(D().GetScore(2026, 5, 4), 600);
    EXPECT_EQ(D().GetCompleteCount(2026, 5), 2);
}

TEST_F(DataDailyTest, DamagedStoredTextsStartAgainWithALogLine) {
    struct Case {
        const char* stored;
        int day3;  // the score of day 3 as loaded
        int solved;
    };
    // The first text is cut short and the second is no list, so both months start empty. In the
    // fourth, day 4 still counts although day 3 is refused. In the last, the word reads as 0 and
    // the closing 9 falls past day 31, so nothing is solved.
    const Case cases[] = {
        {"[5,7", 0, 0},
        {"{\"3\":9}", 0, 0},
        {"[0,0,40]", 40, 1},    // short: padded to 31
        {"[0,0,-40,5]", 0, 1},  // a negative score reads as 0
        {"[0,0,\"x\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9]", 0, 0},  // long: cut
    };
    // Each case has a month of its own, so that the repair of one cannot affect the next.
    int month = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string key = "2025_" + std::to_string(month);
        // The text must be in the store before the restart, because it is the new run that loads
        // it.
        Put(key, c.stored);
        LogCapture log;
        Restart();
        EXPECT_EQ(D().GetScore(2025, month, 3), c.day3);
        EXPECT_EQ(D().GetCompleteCount(2025, month), c.solved);
        EXPECT_TRUE(log.Has(key) || log.Has("value")) << log.Text();
        // A score written into the repaired month adds exactly one solved day to those that
        // survived, and the second restart shows that the new list replaced the damaged text.
        D().SetTodayScore(2025, month, 20, 300);
        EXPECT_EQ(D().GetCompleteCount(2025, month), c.solved + 1);
        Restart();
        EXPECT_EQ(D().GetScore(2025, month, 20), 300) << "the repaired month is stored";
        ++month;
    }

    for (const char* crowns : {"many", "-3", "[2]"}) {
        Put("allTimeCrown", crowns);
        LogCapture log;
        Restart();
        EXPECT_EQ(D().allTimeCrown, 0) << crowns;
        EXPECT_TRUE(log.Has("allTimeCrown")) << log.Text();
        // The total is also repaired in the store, not just in memory.
        EXPECT_EQ(Stored("allTimeCrown"), "0");
    }
}

TEST_F(DataDailyTest, DatesOutsideTheCalendarAreRefused) {
    LogCapture log;
    for (int day : {0, 32, -1}) {
        D().SetTodayScore(2026, 6, day, 500);
        EXPECT_EQ(D().GetScore(2026, 6, day), 0);
    }
    D().SetTodayScore(2026, 13, 1, 500);
    D().SetTodayScore(2026, 0, 1, 500);
    EXPECT_EQ(D().GetScore(2026, 13, 1), 0);
    EXPECT_EQ(D().GetCompleteCount(2026, 0), 0);
    // A refused month must not leave a key behind, as even a plain read stores a month inside the
    // calendar.
    EXPECT_FALSE(Has("2026_13"));
    EXPECT_FALSE(Has("2026_0"));
    // A score that would count a crown for a day left unsolved.
    D().SetTodayScore(2026, 6, 5, 0);
    EXPECT_FALSE(D().Solved(2026, 6, 5));
    EXPECT_EQ(D().allTimeCrown, 0);
    EXPECT_EQ(D().GetCompleteCount(2026, 6), 0);
    EXPECT_TRUE(log.Has("2026_6")) << log.Text();
}

}  // namespace
}  // namespace VantorGame
