// The real program telling the player, once, that nothing but the stock is left to move, and its
// "Undo" taking the last move back.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/StoredPiles.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& log, const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

// Every red top of a column wants a black card that lies face down, the kings head their columns
// and every ace is buried: whatever the stock turns up fits nowhere. The stock holds the other 35
// cards; one tap on it is the move that leaves the player stuck.
TEST(NoMovesRunTest, AStuckTableIsToldOnceAndUndoTakesTheLastMoveBack) {
    const std::pair<int, const char*> columns[] = {
        {7, "s1 s13 D2"},   {8, ""}, {9, "D13"}, {10, "H13"}, {11, "s12 c12 d1 D3"}, {12, "s2 c2 c1 c13 H3"},
        {13, "s3 c3 h1 D4"}};
    std::set<std::string> used;
    for (const auto& [index, cards] : columns)
        for (const auto& c : fhtest::ParsePile(cards))
            used.insert(std::string(1, "DHSC"[c.suit]) + std::to_string(c.rank));
    std::string stock;
    for (char suit : std::string("DHSC"))
        for (int rank = 1; rank <= 13; ++rank) {
            const std::string name = std::string(1, suit) + std::to_string(rank);
            if (!used.count(name))
                stock += (stock.empty() ? "" : " ") + std::string(1, static_cast<char>(std::tolower(suit))) +
                         std::to_string(rank);
        }

    const fs::path dir = ProgramRun::NewFolder("no-moves");
    fs::create_directories(dir / "data");
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        fhtest::Piles piles(std::begin(columns), std::end(columns));
        piles[6] = stock;
        fhtest::Put(prefs, fhtest::SavedGame(piles, "0", "12/24/2026", R"({"score":30,"moves":12,"timeElapse":90})"));
        prefs.Save();
    }
    std::ofstream(dir / "run.script") << "wait 1\npress CardDeck\nwait 1.5\ntext uiMessageBox/Panel/Text\n"
                                         "text uiMessageBox/Panel/Cancel\npress uiMessageBox/Panel/Cancel\n"
                                         "wait 1.5\npress CardDeck\nwait 1.5\nquit\n";
    const ProgramRun run =
        ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info", "--seed",
                                "3", "--start-time", "1798113600", "--script", (dir / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;  // the box's parts are pressed: a missing box fails the run
    EXPECT_NE(run.log.find("resumed the saved game"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("script: text at uiMessageBox/Panel/Text: \"No moves are left but turning the stock.\""),
              std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("script: text at uiMessageBox/Panel/Cancel: \"Undo\""), std::string::npos) << run.log;
    EXPECT_EQ(Count(run.log, "no move is left but turning the stock"), 1u) << "told again while nothing changed\n"
                                                                           << run.log;
    // Undo put the turned card back and the second tap turned it again: one card, not two.
    engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
    const auto waste = nlohmann::json::parse(prefs.GetString("SaveHistory_CardDraw"), nullptr, false);
    ASSERT_TRUE(waste.is_object()) << prefs.GetString("SaveHistory_CardDraw");
    EXPECT_EQ(waste["cards"].size(), 1u);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
