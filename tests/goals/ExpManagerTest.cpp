// Medal levels: the table's checks, stars filling and carrying over levels, the stored level kept in range.
#include <gtest/gtest.h>

#include <string>

#include "stats/DataStatistics.h"
#include "tests/goals/GoalsRun.h"
#include "tests/support/LogCapture.h"

namespace VantorGame {
namespace {

// Runs the medal level rules against small tables given as text, so each expected number can be
// worked out by hand. A test loads the table first, since both adding stars and the start-up check
// measure against its rows. The player's level and stars live in DataStatistics, which the tests
// set directly or through a stored record. Results are read from the returned gain, the log,
// DataStatistics and the saved text.
class ExpManagerTest : public fhtest::GoalsRun {};

// Writes each step as level:from-to/need, parted by spaces, so a whole gain compares as one
// string; no steps give an empty string.
std::string Steps(const ExpManager::Gain& g) {
    std::string out;
    for (const auto& s : g.steps)
        out += (out.empty() ? "" : " ") + std::to_string(s.level) + ":" + std::to_string(s.from) + "-" +
               std::to_string(s.to) + "/" + std::to_string(s.need);
    return out;
}

TEST_F(ExpManagerTest, StarsFillTheLevelAndCarryOverAsManyLevelsAsTheyFill) {
    ExpManager& exp = *ExpManager::Instance();
    exp.Load(kExp);  // 10, 20, 30
    struct Case {
        int level, stars, reward;
        int toLevel, toStars;
        const char* steps;
    };
    // With needs of 10, 20 and 30, level 1 holding 8 stars and gaining 5 uses 2 to fill its bar
    // and carries 3 into level 2. Filling a bar exactly, 8 plus 2, already moves up and adds an
    // empty step for the new level.
    const Case cases[] = {
        {1, 3, 4, 1, 7, "1:3-7/10"},
        {1, 8, 5, 2, 3, "1:8-10/10 2:0-3/20"},
        {1, 8, 2, 2, 0, "1:8-10/10 2:0-0/20"},
        {1, 5, 40, 3, 15, "1:5-10/10 2:0-20/20 3:0-15/30"},
        {1, 0, 200, 3, 30, "1:0-10/10 2:0-20/20 3:0-30/30"},  // carried to the top: stops at its need
        {3, 20, 15, 3, 20, "3:20-30/30"},                     // the top's bar fills, the record stays
        {3, 20, 5, 3, 25, "3:20-25/30"},
        {2, 4, 0, 2, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stars) + " +" + std::to_string(c.reward));
        DataStatistics::Instance()->SetMissionLevel(c.level);
        DataStatistics::Instance()->SetMissionExp(c.stars);
        const ExpManager::Gain g = exp.AddStars(c.reward);
        EXPECT_EQ(Steps(g), c.steps);
        EXPECT_EQ(g.level, c.toLevel);
        EXPECT_EQ(g.stars, c.toStars);
        EXPECT_NE(Stored("DataStatistics")
                      .find("\"LV\":" + std::to_string(c.toLevel) + ",\"starExp\":" + std::to_string(c.toStars)),
                  std::string::npos);
    }
}

TEST_F(ExpManagerTest, TableRowsThatCannotServeAreSkippedAndGapsLogged) {
    LogCapture log;
    ExpManager& exp = *ExpManager::Instance();
    // The first row for a level wins, so level 1 keeps 10 and not 50. Level 2 is skipped for
    // needing 0 stars, and that gap holds the top level at 1 although a row for level 3 follows.
    exp.Load("id,level,expValue,medal\n1,1,10,1\n2,2,0,2\n3,1,50,9\n4,3,30,3\n");
    EXPECT_TRUE(log.Has("level 2 needs 0 stars")) << log.Text();
    EXPECT_TRUE(log.Has("repeats level 1")) << log.Text();
    EXPECT_TRUE(log.Has("has no level 2")) << log.Text();
    EXPECT_EQ(exp.GetExpData(1)->expValue, 10);
    EXPECT_EQ(exp.GetExpData(2), nullptr);
    EXPECT_EQ(exp.TopLevel(), 1);
}

TEST_F(ExpManagerTest, StoredLevelOutsideTheTableIsClampedAtLoad) {
    // Levels 0 and -4 must come up to 1 and 999 down to the top; the last pair also has negative
    // stars, which may not survive the load.
    const std::pair<int, int> cases[] = {{0, 3}, {999, 4}, {-4, -2}};
    for (auto [lv, stars] : cases) {
        SCOPED_TRACE(lv);
        Put("DataStatistics", "{\"LV\":" + std::to_string(lv) + ",\"starExp\":" + std::to_string(stars) + "}");
        Restart();
        LogCapture log;
        // Init reads the shipped table; here the small one stands in through the same check.
        ExpManager::Instance()->Load(kExp);
        ExpManager::Instance()->Init();
        EXPECT_TRUE(log.Has("outside the table")) << log.Text();
        EXPECT_EQ(DataStatistics::Instance()->GetMissionLevel(), lv < 1 ? 1 : ExpManager::Instance()->TopLevel());
        EXPECT_GE(DataStatistics::Instance()->GetMissionExp(), 0);
    }
}

}  // namespace
}  // namespace VantorGame
