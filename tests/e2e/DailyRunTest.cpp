// The real program finishing a daily challenge of a past day, booking it in the daily records and
// awarding that day's crown in the calendar.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/CardNotation.h"
#include "tests/support/StoredPiles.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStart = "1798113600";  // 2026-12-24 12:00 UTC
// The first column's top card, above one face-down card (layout units at 720 x 1280).
// The daily deal of the 354th day of the year.
constexpr const char* kDealOf20December = "d10354";
constexpr float kFirstColumnX = 51.43f, kFirstColumnTopY = 360;

// The saved daily challenge of 20 December: every foundation holds ace to jack; the first column
// holds the king of spades face down under the queen of diamonds, the next three a king and a
// queen each. Moving the queen up turns the last face-down card, which offers to finish the game.
// 18 December is solved already with a score this game cannot reach, and so are `solvedBefore`.
void SeedDailyGame(const fs::path& data, const std::vector<int>& solvedBefore) {
    fs::create_directories(data);
    engine::PlayerPrefs prefs(data / engine::PlayerPrefs::kFileName);
    fhtest::Piles piles = {{7, "s13 D12"}, {8, "D13 C12"}, {9, "H13 S12"}, {10, "C13 H12"}};
    for (int s = 0; s < 4; ++s) piles[s] = fhtest::FaceUpRun("DHSC"[s], 1, 11);
    fhtest::Put(prefs, fhtest::SavedGame(piles, "1", "12/20/2026", R"({"score":450,"moves":120,"timeElapse":200})"));
    std::vector<int> month(31, 0);
    month[17] = 9000;
    for (int day : solvedBefore) month[day - 1] = 500;
    prefs.SetString("2026_12", nlohmann::json(month).dump());
    prefs.SetString("allTimeCrown", std::to_string(1 + solvedBefore.size()));
    prefs.Save();
}

TEST(DailyRunTest, AFinishedPastDayIsBookedAndTheCalendarAwardsItsCrownOrTheMonthsMedal) {
    struct Case {
        const char* name;
        std::vector<int> solvedBefore;
        const char* drawn;  // the month as the calendar draws it, before and after the award
        const char* award;
    };
    const std::vector<Case> cases = {
        // The crown, not the platinum one: another day has the month's best score.
        {"crown",
         {},
         "daily: calendar shows 2026_12: 2 of 31 days solved, crowns on [18 20], platinum crown on 18",
         "daily: 2026_12 day 20 is awarded the crown"},
        {"medal",
         {1, 2, 3, 4, 5, 6, 7, 8},
         "daily: calendar shows 2026_12: 10 of 31 days solved, crowns on [1 2 3 4 5 6 7 8 18 20], platinum crown on 18",
         "daily: 10 solved days are awarded medal 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ProgramRun::NewFolder(std::string("daily-") + c.name);
        SeedDailyGame(dir / "data", c.solvedBefore);
        // After the award, closing the calendar that the victory screen led to opens the new-game menu.
        const std::string script = "wait 0.5\ntap " + std::to_string(kFirstColumnX) + " " +
                                   std::to_string(kFirstColumnTopY) +
                                   "\nwait 0.8\npress uiAutoComplete/Confirm\nwait 6\npress UIGameWin/Panel/Confirm\n"
                                   "wait 6\npress uiDaily/Panel/Close\nwait 1\nquit\n";
        std::ofstream(dir / "run.script") << script;
        const ProgramRun run =
            ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info",
                                    "--seed", "3", "--start-time", kStart, "--script", (dir / "run.script").string()});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_NE(run.log.find("resumed the saved game"), std::string::npos) << run.log;
        ASSERT_NE(run.log.find("fernhollow: game won"), std::string::npos) << "the game did not finish itself\n"
                                                                           << run.log;
        const auto opened = run.log.find(c.drawn);
        const auto award = run.log.find(c.award);
        ASSERT_NE(opened, std::string::npos) << run.log;
        ASSERT_NE(award, std::string::npos) << run.log;
        EXPECT_LT(opened, award);
        EXPECT_NE(run.log.find(c.drawn, award), std::string::npos) << "no month drawn after the award\n" << run.log;
        EXPECT_NE(run.log.find("uiGameTipBox:OPEN_ANIM_START", award), std::string::npos) << run.log;

        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        const auto month = nlohmann::json::parse(prefs.GetString("2026_12"), nullptr, false);
        ASSERT_TRUE(month.is_array() && month.size() == 31u) << prefs.GetString("2026_12");
        EXPECT_GT(month[19].get<int>(), 0) << "20 December's score";
        EXPECT_EQ(month[17].get<int>(), 9000);
        EXPECT_EQ(month[23].get<int>(), 0) << "today stays unsolved";
        EXPECT_EQ(prefs.GetString("allTimeCrown"), std::to_string(2 + c.solvedBefore.size()));
        EXPECT_EQ(prefs.GetString("SaveHistory_GameType"), "") << "the finished game is no longer saved";

        // The resumed game is 20 December's deal again: the win names it, in the log and in analytics.
        EXPECT_NE(run.log.find(std::string("fernhollow: game won: ") + kDealOf20December + ","), std::string::npos)
            << run.log;
        std::ifstream events(dir / "data" / "analytics.jsonl");
        std::vector<std::string> completed;
        for (std::string line; std::getline(events, line);) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("type", "") == "progression" &&
                event.value("status", "") == "Complete")
                completed.push_back(event.value("progression02", ""));
        }
        EXPECT_EQ(completed, std::vector<std::string>{kDealOf20December});
        fs::remove_all(dir);
    }
}

// The day's notice leads to today's challenge; a move later, a tap on a past day's cell selects
// that day (the panel's background button behind the cells does not take it), Play asks before the
// game in progress is given up, and a yes deals that day's deal, counted as coming from the menu.
TEST(DailyRunTest, ATappedPastDayIsSelectedAndPlayDealsItsDealAfterAskingAboutTheGameInProgress) {
    const fs::path dir = ProgramRun::NewFolder("daily-tap");
    fs::create_directories(dir / "data");
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        prefs.SetString("lastDailyNotice", "12/23/2026");  // yesterday's: today's notice is due
        prefs.Save();
    }
    // December 2026 starts on a Tuesday: the 20th is the cell after two blanks and nineteen days.
    std::ofstream(dir / "run.script")
        << "wait 1.5\npress uiDailyNotice/Panel/Play\nwait 3\npress CardDeck\nwait 1\n"
           "press Daily/Button\nwait 1.2\n"
           "press uiDaily/Panel/Calendar/Grid/Date21\nwait 0.5\n"
           "text uiDaily/Panel/CrownArea/Day\npress UnlockPlay\nwait 0.5\n"
           "text uiMessageBox/Panel/Text\npress uiMessageBox/Panel/Confirm\nwait 3\nquit\n";
    const ProgramRun run =
        ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info", "--seed",
                                "3", "--start-time", kStart, "--script", (dir / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;  // a press that finds nothing fails the run
    const auto fromNotice = run.log.find("game_start_daily:notice");
    ASSERT_NE(fromNotice, std::string::npos) << run.log;
    const auto opened = run.log.find("selected 24", fromNotice);
    ASSERT_NE(opened, std::string::npos) << "the calendar picks today first\n" << run.log;
    EXPECT_NE(run.log.find("script: text at uiDaily/Panel/CrownArea/Day: \"December 20\"", opened), std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("script: text at uiMessageBox/Panel/Text: \"Play this day's challenge?", opened),
              std::string::npos)
        << run.log;
    const auto dealt = run.log.find(std::string("fernhollow: dealt ") + kDealOf20December, opened);
    EXPECT_NE(dealt, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("game_start_daily:menu", opened), std::string::npos)
        << "the notice's mark outlived its deal\n"
        << run.log;
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
