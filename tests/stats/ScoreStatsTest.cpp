// The score list and the seven-day window: dates over month and year ends, survival across restarts
// with and without gaps, today's best, and damaged stored lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/ScoreStats.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

// Runs ScoreStats against saved data and a settable local date, and checks how wins change the
// score list and the day window. A test sets the date, books wins through SetTodayScore and calls
// Restart to load the stored records again. It then compares the object with the text kept under
// "day7Status" and "scoreDataList". The two records are tied together: when a new window begins,
// the list is emptied and stored as "[]". Date changes alone do not begin a new window, so the
// order of date, wins and restart decides each result.
class ScoreStatsTest : public fhtest::SavedDataRun {
protected:
    // Asks for the instance on each call, so no test holds a pointer across Restart.
    static ScoreStats& S() { return *ScoreStats::Instance(); }
    static std::vector<std::string> WindowDates() {
        std::vector<std::string> out;
        for (const ScoreData& d : S().Get7DaysStatus()) out.push_back(d.date);
        return out;
    }
};

TEST_F(ScoreStatsTest, NewWindowCoversSevenDatesFromTodayAcrossMonthAndYearEnds) {
    struct Case {
        int year, month, day;
        std::vector<std::string> dates;
    };
    const Case cases[] = {
        {2026, 3, 9, {"2026-3-9", "2026-3-10", "2026-3-11", "2026-3-12", "2026-3-13", "2026-3-14", "2026-3-15"}},
        {2026, 1, 28, {"2026-1-28", "2026-1-29", "2026-1-30", "2026-1-31", "2026-2-1", "2026-2-2", "2026-2-3"}},
        {2027, 2, 25, {"2027-2-25", "2027-2-26", "2027-2-27", "2027-2-28", "2027-3-1", "2027-3-2", "2027-3-3"}},
        {2028, 2, 26, {"2028-2-26", "2028-2-27", "2028-2-28", "2028-2-29", "2028-3-1", "2028-3-2", "2028-3-3"}},
        {2026, 4, 28, {"2026-4-28", "2026-4-29", "2026-4-30", "2026-5-1", "2026-5-2", "2026-5-3", "2026-5-4"}},
        {2026, 12, 29, {"2026-12-29", "2026-12-30", "2026-12-31", "2027-1-1", "2027-1-2", "2027-1-3", "2027-1-4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dates.front());
        // The stored window is replaced before the date moves, so what Restart finds does not come
        // from the previous case.
        Put("day7Status", "");
        SetLocalDate(c.year, c.month, c.day);
        Restart();
        EXPECT_EQ(WindowDates(), c.dates);
        EXPECT_EQ(S().Count7DaysWon(), 0);
        EXPECT_TRUE(S().scoreDataList.empty());
        EXPECT_EQ(Stored("scoreDataList"), "[]");
    }
    // Reads what the last case left in storage. The 51 characters are the opening bracket plus the
    // whole first day, which pins the member order and the date written without leading zeros.
    EXPECT_EQ(Stored("day7Status").substr(0, 51), "[{\"score\":0,\"moves\":0,\"time\":0,\"date\":\"2026-12-29\"}");
}

TEST_F(ScoreStatsTest, TodayIsTheLocalDateNotTheUniversalOne) {
    // 23:30 local on 31 March with the zone two hours ahead: universal time is still the 31st at 21:30,
    // and at 01:30 local on 1 April it is the 31st at 23:30.
    SetLocalDate(2026, 4, 1, 1, 2 * 3600);
    EXPECT_EQ(ScoreStats::TodayText(), "2026-4-1");
    // This holds without a Restart, so the window must not be laid out before the date is set.
    EXPECT_EQ(S().Get7DaysStatus().front().date, "2026-4-1");
}

// A window is kept when today lies inside it and each earlier day in it has a win; today itself
// may still be without one. With wins on offsets 0 and 2 and a restart on offset 3, offset 1 is
// the gap that ends it.
TEST_F(ScoreStatsTest, WindowSurvivesOnlyWhileEveryDayUpToYesterdayHadAWin) {
    struct Case {
        const char* what;
        std::vector<int> winDays;  // day offsets from the window's first day with a win
        int restartDay;            // offset of the restart
        bool survives;
    };
    const Case cases[] = {
        {"same day, no win yet", {}, 0, true},
        {"first day won, second day is today", {0}, 1, true},
        {"three days won in a row", {0, 1, 2}, 3, true},
        {"yesterday had no win", {0}, 2, false},
        {"a gap inside the window", {0, 2}, 3, false},
        {"a win every day of the window, today past it", {0, 1, 2, 3, 4, 5, 6}, 7, false},
        {"last day of the window after six won days", {0, 1, 2, 3, 4, 5}, 6, true},
        {"the clock set back before the window", {}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("day7Status", "");
        SetLocalDate(2026, 1, 29);  // the window runs over the end of January
        Restart();
        for (int day : c.winDays) {
            // AdvanceDays counts from the current date, so each win starts again from the first
            // day. Without this, offsets 0, 1, 2 would add up to 0, 1, 3.
            SetLocalDate(2026, 1, 29);
            AdvanceDays(day);
            S().SetTodayScore(100 + day, 80, 200);
        }
        SetLocalDate(2026, 1, 29);
        AdvanceDays(c.restartDay);
        Restart();
        const std::string today = ScoreStats::TodayText();
        if (c.survives) {
            EXPECT_EQ(S().Get7DaysStatus().front().date, "2026-1-29");
            // Each won day gets exactly one win here, so the window's count and the list's length
            // must both equal the number of offsets.
            EXPECT_EQ(S().Count7DaysWon(), static_cast<int>(c.winDays.size()));
            EXPECT_EQ(S().scoreDataList.size(), c.winDays.size());
        } else {
            // The new window starts on the restart day, not on the old window's next day: offset 7
            // gives 2026-2-5, offset -1 gives 2026-1-28.
            EXPECT_EQ(S().Get7DaysStatus().front().date, today);
            EXPECT_EQ(S().Count7DaysWon(), 0);
            EXPECT_TRUE(S().scoreDataList.empty());
            EXPECT_EQ(Stored("scoreDataList"), "[]");
        }
        ASSERT_EQ(S().Get7DaysStatus().size(), 7u);
    }
}

TEST_F(ScoreStatsTest, WinsGoToTheListNewestFirstAndRaiseOnlyTodaysBest) {
    S().SetTodayScore(300, 100, 240);
    S().SetTodayScore(500, 90, 200);
    // Taken after the 500 is booked, so comparing the stored text shows that a lower score leaves
    // the window record untouched.
    const std::string windowAfterBest = Stored("day7Status");
    S().SetTodayScore(200, 120, 300);  // lower: list only
    EXPECT_EQ(Stored("day7Status"), windowAfterBest);

    ASSERT_EQ(S().scoreDataList.size(), 3u);
    EXPECT_EQ(S().scoreDataList.front().score, 200);
    EXPECT_EQ(S().scoreDataList.front().date, "2026-3-10");
    EXPECT_EQ(S().GetTodayHighScore()->score, 500);
    EXPECT_EQ(S().GetTodayHighScore()->moves, 0) << "the window keeps only the day's best score";

    AdvanceDays(1);  // the program stays open past midnight
    S().SetTodayScore(400, 70, 150);
    EXPECT_EQ(S().GetTodayHighScore()->score, 400);
    std::vector<int> today;
    // Filters the list by today's date: of the four wins booked so far only the 400 belongs to
    // 2026-3-11.
    for (const ScoreData& d : S().GetTodayTopScore()) today.push_back(d.score);
    EXPECT_EQ(today, std::vector<int>{400});
    std::vector<int> week;
    for (const ScoreData& d : S().Get7DaysTopScore()) week.push_back(d.score);
    // One figure for each window day: 500 for 2026-3-10, 400 for 2026-3-11, and 0 for the five
    // days without a win.
    EXPECT_EQ(week, (std::vector<int>{500, 400, 0, 0, 0, 0, 0}));

    AdvanceDays(-1);
    today.clear();
    for (const ScoreData& d : S().GetTodayTopScore()) today.push_back(d.score);
    // The list holds these newest first as 200, 500, 300, so the result is sorted by score,
    // highest first.
    EXPECT_EQ(today, (std::vector<int>{500, 300, 200}));

    // Past the window's last day without a restart, a win is listed but the window stays as it was.
    AdvanceDays(9);
    // The date is now 2026-3-19, while the window runs from 2026-3-10 to 2026-3-16.
    const std::string window = Stored("day7Status");
    S().SetTodayScore(900, 60, 100);
    // With no window day for today there is no high score to return, so callers must test the
    // result before using it.
    EXPECT_FALSE(S().GetTodayHighScore());
    EXPECT_EQ(Stored("day7Status"), window);
    EXPECT_EQ(S().scoreDataList.size(), 5u);

    Restart();  // and the next start begins a new window
    EXPECT_EQ(S().Get7DaysStatus().front().date, "2026-3-19");
    // Even the 900 won on this same day goes, because the list is emptied as a whole and not
    // filtered by date.
    EXPECT_TRUE(S().scoreDataList.empty());
}

TEST_F(ScoreStatsTest, DamagedStoredListsStartAgainWithALogLine) {
    S().SetTodayScore(300, 100, 240);
    const std::string goodWindow = Stored("day7Status");

    // Each case damages one record. A null pointer means that the other record is stored in good
    // form.
    struct Case {
        const char* window;
        const char* list;
        bool windowKept;
    };
    const Case cases[] = {
        {"[{\"score\":3", nullptr, false},
        {"{\"score\":3}", nullptr, false},
        {"[{\"score\":300,\"date\":\"2026-3-10\"}]", nullptr, false},  // not seven days
        {nullptr, "[{\"score\":", true},                               // the window is fine, the list is not
        {nullptr, "17", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window ? c.window : c.list));
        Put("day7Status", c.window ? c.window : goodWindow);
        Put("scoreDataList", c.list ? c.list : "[{\"score\":300,\"moves\":100,\"time\":240,\"date\":\"2026-3-10\"}]");
        // Must exist before Restart, since the damaged record is read, and the log line written,
        // during the restart.
        LogCapture log;
        Restart();
        EXPECT_EQ(S().Get7DaysStatus().size(), 7u);
        EXPECT_TRUE(log.Has(c.window ? "day7Status" : "scoreDataList")) << log.Text();
        // Damage does not spread both ways: a bad window also costs the good list, while a bad
        // list leaves the window and its one won day.
        EXPECT_EQ(S().Count7DaysWon(), c.windowKept ? 1 : 0);
        EXPECT_TRUE(S().scoreDataList.empty());
        EXPECT_EQ(Stored("scoreDataList"), "[]");
        // 350 beats the 300 that a kept window still holds for today, so it becomes the best in
        // both kinds of case.
        S().SetTodayScore(350, 90, 200);
        EXPECT_EQ(S().GetTodayHighScore()->score, 350);
    }
}

}  // namespace
}  // namespace VantorGame
