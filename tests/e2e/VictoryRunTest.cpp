// The real program ending a won game on the victory screen, and the statistics screen's reset.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/StoredPiles.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// 2026-12-24 12:00 UTC.
constexpr const char* kStart = "1798113600";
// Layout positions (720 x 1280): the first four columns' tops with one card each, the victory
// screen's new-game button, the statistics screen's reset and the alert's confirm.
constexpr float kColumnX[] = {51.43f, 154.29f, 257.14f, 360.0f};
constexpr float kSingleCardY = 316;
constexpr float kNewGameX = 360, kNewGameY = 910;
constexpr float kResetX = 210, kResetY = 896, kOkX = 495, kOkY = 732;

// The numbers make the win better one record and miss another: 100 moves beat 120, while 240 of
// elapsed time does not beat 100. The reset test stores the same text for both modes.
const char* const kDraw1Before =
    R"({"gamePlayed":3,"gameWon":1,"winningStreak":1,"lastGameResult":false,"bestMoves":120,"bestScore":400,"bestTime":100,"cumulativeScore":400})";

class VictoryRunTest : public ProgramFolderTest {
protected:
    ProgramRun Run(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--log-level", "info", "--seed", "5", "--start-time", kStart};
        args.insert(args.end(), more.begin(), more.end());
        return RunScript(script, args);
    }
};

// A saved draw-one game whose foundations hold ace to queen of every suit and whose first four
// columns hold the kings: four taps win it.
TEST_F(VictoryRunTest, WonNormalGameRaisesItsModeAndTheWindowAndShowsTheVictoryScreen) {
    fs::create_directories(dir_ / "data");
    {
        engine::PlayerPrefs prefs = Prefs();
        fhtest::Put(prefs, fhtest::SavedGame(fhtest::FourKingsLeft(), "0", "12/24/2026",
                                             R"({"score":480,"moves":96,"timeElapse":240})"));
        prefs.SetString("draw1ModelStats", kDraw1Before);
        // A new player whose last dealt deal, the one resumed, is winning deal 1234.
        prefs.SetString("DataStatistics", R"({"firstTimestamp":1798000000,"lastPlayRoundId":1234,"version":3})");
        prefs.Save();
    }
    std::string script = "wait 0.5\n";
    for (float x : kColumnX) script += "tap " + std::to_string(x) + " " + std::to_string(kSingleCardY) + "\nwait 0.5\n";
    script += "wait 2.5\nscreenshot " + (dir_ / "victory.png").string() + "\ntext UIGameWin/Panel/DealId\n";
    script += "tap " + std::to_string(kNewGameX) + " " + std::to_string(kNewGameY) + "\nwait 2.5\nquit\n";
    const ProgramRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("resumed the saved game"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("fernhollow: game won"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("UIGameWin:OPEN_ANIM_COMPLETE"), std::string::npos) << "the victory screen never showed";
    EXPECT_NE(run.log.find("fernhollow: currentStatus = 1, lastStatus = 0"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("fernhollow: dealt n"), std::string::npos) << "new game dealt no deal\n" << run.log;
    // The resumed deal keeps its number on the victory screen though the win clears the record's.
    EXPECT_NE(run.log.find("script: text at UIGameWin/Panel/DealId: \"Winning Deal\nID:#1234\""), std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("UmengFinishLevel umengid: 1"), std::string::npos) << run.log;

    engine::PlayerPrefs prefs = Prefs();
    const auto draw1 = nlohmann::json::parse(prefs.GetString("draw1ModelStats"));
    EXPECT_EQ(draw1["gamePlayed"], 4);
    EXPECT_EQ(draw1["gameWon"], 2);
    EXPECT_EQ(draw1["bestMoves"], 100) << "96 moves and the four kings";
    EXPECT_EQ(draw1["bestTime"], 100) << "a longer time leaves the best time";
    EXPECT_GT(draw1["bestScore"].get<int>(), 400);
    const auto draw3 = nlohmann::json::parse(prefs.GetString("draw3ModelStats"));
    EXPECT_EQ(draw3["gamePlayed"], 0);
    const auto window = nlohmann::json::parse(prefs.GetString("day7Status"));
    ASSERT_EQ(window.size(), 7u);
    EXPECT_EQ(window[0]["date"], "2026-12-24");
    EXPECT_EQ(window[0]["score"], draw1["bestScore"]);
    EXPECT_EQ(nlohmann::json::parse(prefs.GetString("scoreDataList")).size(), 1u);
}

TEST_F(VictoryRunTest, ResetThroughTheAlertEmptiesBothModes) {
    fs::create_directories(dir_ / "data");
    {
        engine::PlayerPrefs prefs = Prefs();
        prefs.SetString("draw1ModelStats", kDraw1Before);
        // Both modes start from figures that are not zero, so a reset that reached only one of
        // them would show in the other.
        prefs.SetString("draw3ModelStats", kDraw1Before);
        prefs.SetString("day7Status", "");
        prefs.Save();
    }
    // The order matters: the reset button brings up the alert, and the stored figures change only
    // through its confirm button, so each tap is followed by a wait.
    const std::string script = "wait 0.5\ntap 360 200\nwait 0.6\ntap " + std::to_string(kResetX) + " " +
                               std::to_string(kResetY) + "\nwait 0.3\ntap " + std::to_string(kOkX) + " " +
                               std::to_string(kOkY) + "\nwait 0.3\nquit\n";
    const ProgramRun run = Run(script, {"--scene", "Prefabs/StatisticsTest"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("GA DesignEvent: key=Count:StartOpen;"), std::string::npos) << run.log;
    engine::PlayerPrefs prefs = Prefs();
    const std::string fresh =
        R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,"bestScore":0,"bestTime":0,"cumulativeScore":0})";
    // Compared as text, not as parsed JSON, so the key order and the lack of spaces must match
    // too.
    EXPECT_EQ(prefs.GetString("draw1ModelStats"), fresh);
    EXPECT_EQ(prefs.GetString("draw3ModelStats"), fresh);
}

}  // namespace
}  // namespace e2e
