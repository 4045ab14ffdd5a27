// The progress record: defaults and stored form, upgrades, unreadable records, dp, day counters, streaks, remote tuning.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/bus/PubSub.h"
#include "stats/DataStatistics.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

constexpr int kDay = 86400;
// 2026-03-10 00:00, read as UTC.
constexpr int kMarch10 = 1773100800;

class DataStatisticsTest : public fhtest::SavedDataRun {
protected:
    // A new run of the program on the same data folder (the record is read again).
    DataStatistics* Restart() {
        SavedDataRun::Restart();
        return DataStatistics::Instance();
    }
    static std::string Stored() { return SavedDataRun::Stored("DataStatistics"); }
    // A protected-games-over player with dp 0 and the given record changes.
    DataStatistics* Player(int playtimes, int dp) {
        DataStatistics* d = DataStatistics::Instance();
        d->dataSave.playtimes = playtimes;
        d->dataSave.difficultyPoint = dp;
        return d;
    }
};

TEST_F(DataStatisticsTest, NewRecordHasItsDefaultsAndIsStoredInDeclarationOrder) {
    DataStatistics* d = DataStatistics::Instance();
    const auto& s = d->dataSave;
    EXPECT_EQ(s.LV, 1);
    EXPECT_EQ(s.lastPlayRoundId, -1);
    EXPECT_EQ(s.version, 3);
    EXPECT_EQ(s.firstTimestamp, kMarch10 + 10 * 3600);
    EXPECT_EQ(d->todayTimestamp, kMarch10);
    EXPECT_TRUE(d->IsNewPlayer());
    EXPECT_EQ(Stored(),
              "{\"isRated\":false,\"playtimes\":0,\"firstTimestamp\":1773136800,\"winTimes\":0,"
              "\"lastPlayTimestamp\":0,\"lastSignTimestamp\":0,\"lastLoginTimestamp\":0,\"winOneDay\":0,"
              "\"win6TimesStreak\":0,\"signStreak\":0,\"signAndWinStreak\":0,\"signAndWinTimestamp\":0,"
              "\"recordWin6TimesStreak3\":false,\"recordWin6TimesStreak5\":false,\"recordSignStreak\":false,"
              "\"recordSignAndWinStreak\":false,\"lastPlayRoundId\":-1,\"difficultyPoint\":0,\"version\":3,"
              "\"gameinfo\":0,\"fetchMagicWandTimesToday\":0,\"doubbleMagicWandTimesToday\":0,\"Userage\":0,"
              "\"missionCode\":0,\"LV\":1,\"starExp\":0,\"MissionLastTime\":0}");

    // The protected games: dp reads -1 and does not move until the fourth counted game.
    for (int game = 1; game <= 3; ++game) {
        d->StartGame();
        d->UpdateDifficultyPoint(50);
        EXPECT_EQ(d->GetDifficultyPoint(), -1) << "after game " << game;
    }
    d->StartGame();
    EXPECT_EQ(d->GetDifficultyPoint(), 0);
    d->UpdateDifficultyPoint(50);
    EXPECT_EQ(d->GetDifficultyPoint(), 50);
    EXPECT_EQ(Restart()->dataSave.difficultyPoint, 50);
}

TEST_F(DataStatisticsTest, DifficultyPointStaysWithinZeroAndMax) {
    DataStatistics* d = Player(10, 30);
    d->SetWinResult(false);
    EXPECT_EQ(d->GetDifficultyPoint(), 0);
    d->SetWinResult(false);
    EXPECT_EQ(d->GetDifficultyPoint(), 0);
    d->UpdateDifficultyPoint(d->DP_UP * 20);
    EXPECT_EQ(d->GetDifficultyPoint(), 200);
    // A daily win leaves dp alone.
    d->SetWinResult(true);
    EXPECT_EQ(d->GetDifficultyPoint(), 200);
    EXPECT_EQ(d->winTimes(), 3);
}

TEST_F(DataStatisticsTest, OlderRecordsAreUpgradedByVersion) {
    struct Case {
        const char* name;
        std::string versionMember;  // "" leaves the member out
        int winTimes, signStreak, fetchTimes, userAge, roundId;
    };
    // Stored: 9 wins, streak 2, 4 wand videos today, age 30, deal 77; the lifetime stats have
    // 5 + 7 wins.
    const std::vector<Case> cases = {
        {"v0", "\"version\":0,", 12, 0, 0, 0, -1}, {"no version member", "", 12, 0, 0, 0, -1},
        {"v1", "\"version\":1,", 9, 2, 0, 0, 77},  {"v2", "\"version\":2,", 9, 2, 4, 0, 77},
        {"v9", "\"version\":9,", 9, 2, 4, 30, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearData();
        Put("draw1ModelStats", "{\"gamePlayed\":9,\"gameWon\":5}");
        Put("draw3ModelStats", "{\"gamePlayed\":8,\"gameWon\":7}");
        Put("DataStatistics", "{" + c.versionMember +
                                  "\"winTimes\":9,\"signStreak\":2,\"fetchMagicWandTimesToday\":4,"
                                  "\"Userage\":30,\"lastPlayRoundId\":77,\"difficultyPoint\":40,"
                                  "\"lastLoginTimestamp\":" +
                                  std::to_string(kMarch10) + "}");
        Start();
        const auto& s = DataStatistics::Instance()->dataSave;
        EXPECT_EQ(s.version, 3);
        EXPECT_EQ(s.winTimes, c.winTimes);
        EXPECT_EQ(s.signStreak, c.signStreak);
        EXPECT_EQ(s.fetchMagicWandTimesToday, c.fetchTimes);
        EXPECT_EQ(s.Userage, c.userAge);
        EXPECT_EQ(s.lastPlayRoundId, c.roundId);
        EXPECT_NE(Stored().find("\"version\":3"), std::string::npos);
    }
}

TEST_F(DataStatisticsTest, UnreadableRecordIsLoggedAndReplaced) {
    for (const std::string bad : {"{\"winTimes\":", "[1,2]", "42"}) {
        SCOPED_TRACE(bad);
        Put("DataStatistics", bad);
        engine::Log::CaptureStart();
        DataStatistics* d = Restart();
        const std::string log = engine::Log::CaptureStop();
        EXPECT_NE(log.find("InitData exception = "), std::string::npos);
        EXPECT_EQ(d->dataSave.winTimes, 0);
        EXPECT_EQ(d->dataSave.version, 3);
        EXPECT_EQ(Stored().rfind("{\"isRated\":false", 0), 0u);
    }
}

TEST_F(DataStatisticsTest, WandVideoCountersRestartOnANewLocalDay) {
    // Local time is UTC + 5 h: 23:30 UTC on 10 March is already 11 March here.
    clock_.SetOffset(5 * 3600);
    clock_.SetUtc(kMarch10 - 4 * 3600);  // 20:00 UTC on 9 March, 01:00 local on 10 March
    DataStatistics* d = Restart();
    EXPECT_EQ(d->todayTimestamp, kMarch10);
    d->AddMagicWandViaVideoTimes(false);
    d->AddMagicWandViaVideoTimes(true);
    d->AddMagicWandViaVideoTimes(true);

    clock_.SetUtc(kMarch10 + 18 * 3600);  // 23:00 local, same day
    d = Restart();
    EXPECT_EQ(d->GetVideoTimesToday(false), 1);
    EXPECT_EQ(d->GetVideoTimesToday(true), 2);

    clock_.SetUtc(kMarch10 + 19 * 3600 + 30 * 60);  // 00:30 local on 11 March
    d = Restart();
    EXPECT_EQ(d->todayTimestamp, kMarch10 + kDay);
    EXPECT_EQ(d->GetVideoTimesToday(false), 0);
    EXPECT_EQ(d->GetVideoTimesToday(true), 0);
    d->AddMagicWandViaVideoTimes(false);
    EXPECT_NE(Stored().find("\"lastLoginTimestamp\":" + std::to_string(kMarch10 + kDay)), std::string::npos);
}

TEST_F(DataStatisticsTest, GoalTimeCountsANewDayAfter86399Seconds) {
    DataStatistics* d = DataStatistics::Instance();
    d->SetMissionLastTime(kMarch10);
    for (auto [offset, expected] : std::vector<std::pair<int, bool>>{{0, false}, {86399, false}, {86400, true}}) {
        clock_.SetUtc(kMarch10 + offset);
        EXPECT_EQ(d->UpdateTime(), expected) << offset;
    }
    // The local clock decides: at 23:00 UTC with UTC + 2 h it is already past the day.
    clock_.SetUtc(kMarch10 + 23 * 3600);
    clock_.SetOffset(2 * 3600);
    EXPECT_TRUE(d->UpdateTime());
}

TEST_F(DataStatisticsTest, SixWinsADayBuildTheStreak) {
    DataStatistics* d = Player(10, 0);
    // Three days of six won deals after the first day: the first win of a day starts its count.
    auto winOnDay = [&](int day, int wins) {
        clock_.SetUtc(kMarch10 + day * kDay + 3600);
        d = Restart();
        for (int i = 0; i < wins; ++i) d->SetWinResult(false);
    };
    winOnDay(0, 7);  // first win sets today and counts 1; the sixth makes the streak 1
    EXPECT_EQ(d->dataSave.winOneDay, 7);
    EXPECT_EQ(d->dataSave.win6TimesStreak, 1);
    winOnDay(1, 7);
    winOnDay(2, 7);
    EXPECT_EQ(d->dataSave.win6TimesStreak, 3);
    EXPECT_TRUE(d->dataSave.recordWin6TimesStreak3);
    EXPECT_FALSE(d->dataSave.recordWin6TimesStreak5);
    // A day with five wins: the next day's first win ends the streak.
    winOnDay(3, 5);
    EXPECT_EQ(d->dataSave.win6TimesStreak, 3);
    winOnDay(4, 1);
    EXPECT_EQ(d->dataSave.win6TimesStreak, 0);
    EXPECT_EQ(d->dataSave.winOneDay, 0);
    EXPECT_EQ(d->dataSave.lastPlayTimestamp, kMarch10 + 4 * kDay);
    EXPECT_EQ(d->winTimes(), 27);
    EXPECT_TRUE(d->dataSave.recordWin6TimesStreak3);
}

TEST_F(DataStatisticsTest, DailyWinsAndCalendarOpeningsCountConsecutiveDays) {
    DataStatistics* d = DataStatistics::Instance();
    // Day offsets of daily wins and the streak after each.
    const std::vector<std::pair<int, int>> dailyWins = {{0, 1}, {0, 1}, {1, 2}, {2, 3}, {4, 1}};
    for (auto [day, streak] : dailyWins) {
        clock_.SetUtc(kMarch10 + day * kDay + 7200);
        d = Restart();
        d->SetWinResult(true);
        EXPECT_EQ(d->dataSave.signAndWinStreak, streak) << "day " << day;
    }
    EXPECT_TRUE(d->dataSave.recordSignAndWinStreak);
    EXPECT_EQ(d->dataSave.signAndWinTimestamp, kMarch10 + 4 * kDay);
    EXPECT_EQ(d->dataSave.lastPlayRoundId, -1);

    // Calendar openings take the day at the call, not at start-up.
    const std::vector<std::pair<int, int>> openings = {{10, 0}, {11, 1}, {11, 1}, {12, 2}, {13, 3}, {15, 1}};
    for (auto [day, streak] : openings) {
        clock_.SetUtc(kMarch10 + day * kDay + 7200);
        d->SetSignStreak();
        EXPECT_EQ(d->dataSave.signStreak, streak) << "day " << day;
    }
    EXPECT_TRUE(d->dataSave.recordSignStreak);
    EXPECT_EQ(d->dataSave.signAndWinStreak, 0);  // cleared by the gap before day 15
    EXPECT_EQ(Restart()->dataSave.lastSignTimestamp, kMarch10 + 15 * kDay);
}

TEST_F(DataStatisticsTest, SmallOperationsAndHooks) {
    DataStatistics* d = DataStatistics::Instance();
    d->dataSave.missionCode = 5;
    d->SetMissionCode(1, 5);
    EXPECT_EQ(d->GetMissionCode(), 5);
    d->SetMissionCode(2, 6);
    EXPECT_EQ(d->GetMissionCode(), 7);
    d->SetLastRoundId(10045);
    d->GameInfo();
    d->SetMissionLevel(4);
    d->SetMissionExp(2);
    d = Restart();
    EXPECT_EQ(d->GetMissionCode(), 7);
    EXPECT_EQ(d->GetLastRoundId(), 10045);
    EXPECT_EQ(d->GameInfoCount(), 1);
    EXPECT_EQ(d->GetMissionLevel(), 4);
    EXPECT_EQ(d->GetMissionExp(), 2);

    d->dataSave.firstTimestamp = DataStatistics::NEW_PLAYER_SINCE;
    EXPECT_FALSE(d->IsNewPlayer());
    d->dataSave.firstTimestamp = DataStatistics::NEW_PLAYER_SINCE + 1;
    EXPECT_TRUE(d->IsNewPlayer());

    // The level hook hears the level being finished, before the win is added; the theme bar is
    // refreshed before the win too; a daily win is no level.
    std::vector<std::string> calls;
    d->onFinishLevel = [&](const std::string& level) { calls.push_back("level " + level); };
    d->onShowProgress = [&] { calls.push_back("progress " + std::to_string(d->winTimes())); };
    d->SetWinResult(false);
    d->SetWinResult(true);
    d->dataSave.winTimes = 151;
    d->SetWinResult(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"level 1", "progress 0", "progress 1", "progress 151"}));
    EXPECT_EQ(d->GetCurrentLevelId(), "153");
}

TEST_F(DataStatisticsTest, RemoteGameOptionsTuneTheDifficulty) {
    DataStatistics* d = DataStatistics::Instance();
    VantorSDK::AdConfig config;
    // Not fetched yet: every key absent, the defaults hold (and repeated broadcasts are fine).
    engine::Log::CaptureStart();
    VantorSDK::PubSub::Broadcast<VantorSDK::AdConfig*>(VantorSDK::AdConfig::AD_CONFIG_INITED, &config);
    EXPECT_NE(engine::Log::CaptureStop().find("ad config ready"), std::string::npos);
    EXPECT_EQ(d->DP_UP, 20);
    EXPECT_EQ(d->DP_DOWN, -60);
    EXPECT_EQ(d->DP_PROTECT, 3);

    config.remoteValues["in_game_opts"] = "success_dp=-45;fail_dp=abc;novice= 5;x=1;broken";
    VantorSDK::PubSub::Broadcast<VantorSDK::AdConfig*>(VantorSDK::AdConfig::AD_CONFIG_INITED, &config);
    EXPECT_EQ(d->DP_DOWN, -45);
    EXPECT_EQ(d->DP_UP, 20);
    EXPECT_EQ(d->DP_PROTECT, 5);

    // The listener of an instance from an earlier run stays on the bus but does nothing.
    d = Restart();
    config.remoteValues["in_game_opts"] = "fail_dp=25";
    VantorSDK::PubSub::Broadcast<VantorSDK::AdConfig*>(VantorSDK::AdConfig::AD_CONFIG_INITED, &config);
    EXPECT_EQ(d->DP_UP, 25);
    EXPECT_EQ(d->DP_DOWN, -60);
}

}  // namespace
}  // namespace VantorGame
