// The real program's options over the main screen: switching draw three is stored, reported and
// draws three cards from the stock of the game on the table and of the next deal.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStart = "1798113600";  // 2026-12-24 12:00 UTC

// Layout positions (720 x 1280) of the options scene: its opener, the draw-three row, the close
// button, and the stock.
constexpr float kOpenX = 650, kOpenY = 40;
constexpr float kDraw3X = 360, kDraw3Y = 430;
constexpr float kDoneX = 360, kDoneY = 982;
constexpr float kStockX = 668.57f, kStockY = 163;

int CardsIn(const std::string& pileText) {
    const auto j = nlohmann::json::parse(pileText, nullptr, false);
    return j.is_object() && j.contains("cards") ? static_cast<int>(j["cards"].size()) : -1;
}

std::string Script(const fs::path& folder, const std::string& name, const std::string& text) {
    const fs::path path = folder / name;
    std::ofstream(path) << text;
    return path.string();
}

ProgramRun RunOptionsScene(const fs::path& folder, const std::string& script) {
    return ProgramRun::Start(folder, {"--headless", "--data-dir", (folder / "data").string(), "--scene",
                                      "Prefabs/UIOptionTest", "--start-time", kStart, "--script", script});
}

TEST(OptionsRunTest, DrawThreeSwitchedInTheOptionsDrawsThreeNowAndInTheNextDeal) {
    const fs::path folder = ProgramRun::NewFolder("options-draw3");
    const auto tap = [](float x, float y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; };
    const std::string first =
        Script(folder, "switch.txt",
               "wait 2.5\n" + tap(kOpenX, kOpenY) + "wait 1\n" + tap(kDraw3X, kDraw3Y) + "wait 0.5\n" +
                   tap(kDoneX, kDoneY) + "wait 1\n" + tap(kStockX, kStockY) + "wait 1.5\nquit\n");
    const ProgramRun run = RunOptionsScene(folder, first);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("option_draw3:3"), std::string::npos) << run.log;
    {
        engine::PlayerPrefs prefs(folder / "data" / engine::PlayerPrefs::kFileName);
        EXPECT_EQ(prefs.GetInt("cardMode", 0), 3);
        EXPECT_EQ(CardsIn(prefs.GetString("SaveHistory_CardDraw")), 3);
        // Leave no saved game, so that the next start deals.
        prefs.DeleteKey("SaveHistory_GameType");
        prefs.Save();
    }

    const std::string second = Script(folder, "draw.txt", "wait 2.5\n" + tap(kStockX, kStockY) + "wait 1.5\nquit\n");
    const ProgramRun next = RunOptionsScene(folder, second);
    ASSERT_EQ(next.exitCode, 0) << next.log;
    EXPECT_NE(next.log.find("dealt"), std::string::npos) << next.log;
    engine::PlayerPrefs prefs(folder / "data" / engine::PlayerPrefs::kFileName);
    EXPECT_EQ(CardsIn(prefs.GetString("SaveHistory_CardDraw")), 3);
}

}  // namespace
}  // namespace e2e
