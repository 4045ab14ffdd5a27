// The real program offering to finish a draw-three game once its stock runs dry, finishing it when
// the offer is tapped, and booking the win.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/CardNotation.h"
#include "tests/support/StoredPiles.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStart = "1798113600";  // 2026-12-24 12:00 UTC

const char* const kDraw3Before =
    R"({"gamePlayed":5,"gameWon":2,"winningStreak":0,"lastGameResult":false,"bestMoves":150,"bestScore":300,"bestTime":400,"cumulativeScore":600})";

// Every foundation holds ace to jack; the columns hold the four kings and three queens, every column
// a run whose top is its lowest card; the stock holds the last queen face down and the waste is
// empty. Draw three offers to finish only once the stock is empty and the waste holds at most one
// card, so the stock's tap is the one move that reaches the point.
TEST(AutoCompleteRunTest, TheOfferComesAfterTheLastStockCardAndTappingItWinsAndBooksTheGame) {
    const fs::path dir = ProgramRun::NewFolder("autocomplete");
    fs::create_directories(dir / "data");
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        fhtest::Piles piles = {{6, "h12"}, {7, "D13 S12"}, {8, "S13 D12"}, {9, "H13 C12"}, {10, "C13"}};
        for (int s = 0; s < 4; ++s) piles[s] = fhtest::FaceUpRun("DHSC"[s], 1, 11);
        fhtest::Put(prefs,
                    fhtest::SavedGame(piles, "0", "12/24/2026", R"({"score":500,"moves":140,"timeElapse":300})"));
        prefs.SetInt("cardMode", 3);
        prefs.SetString("draw3ModelStats", kDraw3Before);
        // A player of long standing whose last dealt deal, the one resumed, is random deal 20042.
        prefs.SetString("DataStatistics", R"({"firstTimestamp":1500000000,"lastPlayRoundId":20042,"version":3})");
        prefs.Save();
    }
    std::ofstream(dir / "run.script")
        << "wait 0.5\npress CardDeck\nwait 0.8\npress uiAutoComplete/Confirm\nwait 6\nquit\n";
    const ProgramRun run =
        ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "debug", "--seed",
                                "3", "--start-time", kStart, "--script", (dir / "run.script").string()});
    // A press that finds no shown prompt fails the run.
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("resumed the saved game"), std::string::npos) << run.log;
    const auto point = run.log.find("Reach game point");
    const auto pressed = run.log.find("script: press uiAutoComplete/Confirm");
    const auto won = run.log.find("fernhollow: game won");
    ASSERT_NE(point, std::string::npos) << run.log;
    ASSERT_NE(won, std::string::npos) << "the game did not finish itself\n" << run.log;
    EXPECT_LT(point, pressed);
    EXPECT_LT(pressed, won);
    EXPECT_NE(run.log.find("DoAutoPlaying SmartMoveSite = "), std::string::npos) << run.log;

    // The win reports the game's one tap on the stock; the finishing turned no card from it.
    std::ifstream in(dir / "data" / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find(R"("eventId":"LVDraw:RandomLevel_01:r20042","value":1.0)"), std::string::npos) << events;

    engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
    const auto draw3 = nlohmann::json::parse(prefs.GetString("draw3ModelStats"), nullptr, false);
    ASSERT_TRUE(draw3.is_object()) << prefs.GetString("draw3ModelStats");
    EXPECT_EQ(draw3["gamePlayed"], 6);
    EXPECT_EQ(draw3["gameWon"], 3);
    EXPECT_EQ(draw3["winningStreak"], 1);
    EXPECT_EQ(draw3["lastGameResult"], true);
    EXPECT_EQ(nlohmann::json::parse(prefs.GetString("draw1ModelStats", "{}"), nullptr, false).value("gameWon", 0), 0)
        << "a draw-three win is booked to its own mode";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
