// Daily goals: the code's advance and the allotment across days, the handlers, collecting, damaged records.
#include <gtest/gtest.h>

#include <string>

#include "goals/MissionDefine.h"
#include "sdk/bus/Messenger.h"
#include "stats/DataStatistics.h"
#include "tests/goals/GoalsRun.h"
#include "tests/support/LogCapture.h"

namespace VantorGame {
namespace {

// Checks how daily goals are allotted, advanced, completed and collected by driving the real
// singletons through simulated restarts. A test sets the date and any stored record, calls Start,
// then reads the held goals, the statistics and the DataUserMissionSave text. Progress arrives as
// Messenger broadcasts, and GetRecord collects a goal by its index in the held list. Where a
// restart is simulated, Restart comes first, then the date and the stored text, and Start last,
// because Start decides between keeping the stored goals and drawing new ones.
class MissionTest : public fhtest::GoalsRun {
protected:
    static DataStatistics& Stats() { return *DataStatistics::Instance(); }
};

TEST_F(MissionTest, CodeAdvancesOnceADayAfterOnePmAndGoalsFollowIt) {
    struct Step {
        const char* what;
        int day;  // of March 2026
        int hour, minute;
        int code;
        const char* ids;
        int lastDay;  // MissionLastTime as a day of March
    };
    // The rows run in order on one saved state, so each row's result is the next one's input.
    // Reordering them changes the expected values: the afternoon of the 11th keeps code 2 only
    // because the 13:01 start already stamped that day.
    const Step steps[] = {
        {"first start before one", 10, 12, 59, 1, "101 102 103", 10},
        {"next day before one keeps them", 11, 12, 59, 1, "101 102 103", 10},
        {"next day after one advances", 11, 13, 1, 2, "201 202 203", 11},
        {"second start that afternoon keeps them", 11, 17, 0, 2, "201 202 203", 11},
        {"next day after one", 12, 13, 1, 3, "301 302 303", 12},
        {"highest code draws again from itself", 13, 14, 0, 3, "301 302 303", 13},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Restart();
        SetLocalDate(2026, 3, s.day, s.hour);
        clock_.Advance(s.minute * 60.0);
        Start();
        // Matters in the last row: the broadcast at the end of the row before raised goal 301, and
        // the new draw returns the same id, which must start from zero.
        EXPECT_EQ(Held()[0].progress, 0.0f);
        EXPECT_EQ(Stats().GetMissionCode(), s.code);
        EXPECT_EQ(HeldIds(), s.ids);
        EXPECT_EQ(Stats().GetMissionLastTime(), engine::Clock::DayStamp(2026, 3, s.lastDay));
        for (const auto& m : Held()) EXPECT_FALSE(m.isCompleted);
        EXPECT_NE(Stored("DataUserMissionSave").find("\"id\":\"" + std::string(s.ids).substr(0, 3) + "\""),
                  std::string::npos);
        Messenger::Broadcast("TotalOpening");  // goal 301's progress must not outlive a new allotment
    }
}

TEST_F(MissionTest, StoredGoalsKeepTheirProgressAndTakeTheTableRowOfTheirId) {
    Start();
    Held()[1].progress = 4;
    MissionData::Instance()->Store();
    const std::string stored = Stored("DataUserMissionSave");
    // rfind with position 0 matches only at the very start, so this pins the order of the fields
    // as well as their values.
    EXPECT_EQ(stored.rfind(R"({"missions":[{"data":{"id":"101","typeId":3,"baseNum":2,"expectNum":0,"codeNum":1,)", 0),
              0u)
        << stored;
    Restart();
    SetLocalDate(2026, 3, 10, 18);
    // The table now asks 8 cards of goal 102 and 1 win of goal 101: progress is kept within the new targets.
    std::string changed = kMissions;
    // Only goal 102's target changes, from 10 to 3. The saved progress of 4 is then above it and
    // is cut to 3, which also makes the goal complete.
    changed.replace(changed.find("102,1,10"), 8, "102,1,3");
    Start(changed);
    ASSERT_EQ(HeldIds(), "101 102 103");
    EXPECT_EQ(Held()[1].data.baseNum, 3);
    EXPECT_EQ(Held()[1].progress, 3.0f);
    EXPECT_TRUE(Held()[1].isCompleted);
}

TEST_F(MissionTest, DamagedOrOutdatedRecordsAreAllottedAnewWithALogLine) {
    struct Case {
        const char* what;
        std::string stored;
        const char* log;
    };
    // One missing id is enough to drop the whole record: 102 and 103 are still in the table, yet
    // all three goals are drawn again.
    const Case cases[] = {
        {"not JSON", "{\"missions\":[", "DataUserMissionSave cannot be read"},
        {"an id gone from the table",
         R"({"missions":[{"data":{"id":"999"}},{"data":{"id":"102"}},{"data":{"id":"103"}}]})",
         "held goal '999' is no longer in the goal table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SetLocalDate(2026, 3, 10, 9);
        Put("DataUserMissionSave", c.stored);
        // Code 1 with the same day's stamp means no advance is due, so the new draw can come only
        // from the record. The code must still be 1 afterwards.
        Stats().dataSave.missionCode = 1;
        Stats().SetMissionLastTime(static_cast<int>(engine::Clock::DayStamp(2026, 3, 10)));
        LogCapture log;
        Start();
        EXPECT_TRUE(log.Has(c.log)) << log.Text();
        EXPECT_EQ(HeldIds(), "101 102 103");
        EXPECT_EQ(Stats().GetMissionCode(), 1);
    }
}

TEST_F(MissionTest, EmptyGroupIsLoggedAndLeftOutOfTheAllotment) {
    LogCapture log;
    // Code 1 has no difficulty-2 row.
    Start(
        "id,typeId,baseNum,expectNum,codeNum,difficulty,rewardValue,description,category\n"
        "101,3,2,0,1,1,5,GoalWin,0\n103,4,1,120,1,3,15,GoalTime,0\n");
    EXPECT_TRUE(log.Has("code 1 has no goal of difficulty 2")) << log.Text();
    EXPECT_EQ(HeldIds(), "101 103");
}

TEST_F(MissionTest, MessagesAdvanceTheFirstOpenGoalOfTheirKind) {
    // Held goals by hand: two collecting goals (targets 2 and 3), a time limit of 120 s, a step limit of 90.
    const std::string table =
        "id,typeId,baseNum,expectNum,codeNum,difficulty,rewardValue,description,category\n"
        "11,1,2,0,1,1,5,a,0\n12,1,3,0,1,2,5,b,0\n13,4,1,120,1,3,5,c,0\n14,7,1,90,1,3,5,d,0\n15,5,2,0,1,3,5,e,0\n";
    Start(table);
    // An allotment goes by difficulty, and three of these rows share difficulty 3, so the list is
    // filled by hand to hold all five at once.
    Held().clear();
    for (const char* id : {"11", "12", "13", "14", "15"})
        Held().push_back(MissionSetting{*MissionControl::Instance()->Find(id), 0, false, false});

    struct Case {
        const char* message;
        int argument;          // -9: none
        const char* progress;  // of 11..15 afterwards
    };
    // The rows build on one another. A -1 at zero stays at zero. Once goal 11 reaches its target
    // of 2, the next card goes to goal 12, and the -1 after it takes from goal 12 only. Limits are
    // strict: 120 s against 120 and 90 steps against 90 do not count, 90 s and 89 steps do. No
    // held goal answers the last message.
    const Case cases[] = {
        {"CollectingCard", -1, "0 0 0 0 0"},
        {"CollectingCard", 1, "1 0 0 0 0"},
        {"CollectingCard", -1, "0 0 0 0 0"},
        {"CollectingCard", 1, "1 0 0 0 0"},
        {"CollectingCard", 1, "2 0 0 0 0"},
        {"CollectingCard", 1, "2 1 0 0 0"},
        {"CollectingCard", -1, "2 0 0 0 0"},
        {"TimeLimitAccumulatesVictories", 120, "2 0 0 0 0"},
        {"TimeLimitAccumulatesVictories", 90, "2 0 1 0 0"},
        {"LimitingStepTotalVictory", 90, "2 0 1 0 0"},
        {"LimitingStepTotalVictory", 89, "2 0 1 1 0"},
        {"VideoAds", -9, "2 0 1 1 1"},
        {"WinningSteak", -9, "2 0 1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + std::to_string(c.argument));
        if (c.argument == -9)
            Messenger::Broadcast(c.message);
        else
            Messenger::Broadcast<int>(c.message, c.argument);
        std::string progress;
        for (const auto& m : Held()) progress += (progress.empty() ? "" : " ") + std::to_string(int(m.progress));
        EXPECT_EQ(progress, c.progress);
    }
    EXPECT_TRUE(Held()[0].isCompleted);  // never reopened by the -1 that followed
    EXPECT_FALSE(Held()[1].isCompleted);
    // Goals 13 and 14 complete at 1, so this text shows that a broadcast alone saves the record;
    // the test never calls Store.
    EXPECT_NE(Stored("DataUserMissionSave").find(R"("progress":1.0,"isCompleted":true)"), std::string::npos);
}

TEST_F(MissionTest, CompletionAnimatesTheButtonAndIsReported) {
    Start();
    std::string anim;
    Messenger::AddListener<std::string, std::string>(
        MissionDefine::GOAL_ANIM,
        BusListener<std::string, std::string>(this, [&](std::string a, std::string b) { anim = a + " " + b; }));
    LogCapture log;
    Messenger::Broadcast<int>("TimeLimitAccumulatesVictories", 30);  // goal 103, target 1
    EXPECT_EQ(anim, "GoalsTipOn GoalsComplete");
    EXPECT_TRUE(log.Has("key=QuestDaily:Completed:103;")) << log.Text();
    EXPECT_TRUE(log.Has("key=Count:QuestToday:1;")) << log.Text();
    Messenger::RemoveListener<std::string, std::string>(MissionDefine::GOAL_ANIM,
                                                        BusListener<std::string, std::string>(this, {}));
}

TEST_F(MissionTest, CollectingBooksTheMarkAndTheStarsTogetherOnce) {
    Start();
    Stats().SetMissionExp(8);
    EXPECT_FALSE(MissionManager::Instance()->GetRecord(2)) << "not completed yet";
    Messenger::Broadcast<int>("TimeLimitAccumulatesVictories", 30);
    LogCapture log;
    const auto gain = MissionManager::Instance()->GetRecord(2);  // 15 stars: 8 + 15 = level 2 with 13
    ASSERT_TRUE(gain);
    EXPECT_TRUE(log.Has("key=QuestDaily:Rewarded:103;"));
    EXPECT_FALSE(MissionManager::Instance()->GetRecord(2)) << "collected twice";
    // Nothing is stored by hand here: the closed mark, the level and the stars must all survive
    // the restart.
    Restart();
    Start();
    EXPECT_TRUE(Held()[2].isClosing);
    EXPECT_EQ(Stats().GetMissionLevel(), 2);
    EXPECT_EQ(Stats().GetMissionExp(), 13);
}

}  // namespace
}  // namespace VantorGame
