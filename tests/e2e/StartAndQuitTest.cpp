// The real program's start and end: the loading screen before the table, the quiet log it leaves, and the
// back key's quit prompt, whose Quit saves the game and ends the program.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// 2026-12-24 12:00 UTC.
constexpr const char* kStart = "1798113600";
// The quit prompt's buttons at 720 x 1280 (layout units).
constexpr float kQuitX = 495, kCancelX = 225, kPromptButtonsY = 777;

// The colour of a pixel of a PNG, as 0xRRGGBB; -1 when it cannot be read.
long Pixel(const fs::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return -1;
    const auto* p = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch + x * 3;
    const long colour = (long(p[0]) << 16) | (long(p[1]) << 8) | long(p[2]);
    SDL_FreeSurface(rgb);
    return colour;
}

bool Yellowish(long c) { return ((c >> 16) & 0xff) > 200 && ((c >> 8) & 0xff) > 170 && (c & 0xff) < 150; }

class StartAndQuitTest : public ProgramFolderTest {
protected:
    ProgramRun Run(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--seed", "5", "--start-time", kStart};
        args.insert(args.end(), more.begin(), more.end());
        return RunScript(script, args);
    }
    std::string Stored(const std::string& key) const { return Prefs().GetString(key); }
};

TEST_F(StartAndQuitTest, TheLoadingScreenComesFirstAndTheTableFollows) {
    const ProgramRun run = Run("screenshot first.png\nwait 3\nscreenshot table.png\n", {"--log-level", "info"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto complete = run.log.find("Load MainScene Complete!");
    const auto dealt = run.log.find("fernhollow: dealt n");
    ASSERT_NE(complete, std::string::npos) << run.log;
    ASSERT_NE(dealt, std::string::npos) << run.log;
    EXPECT_LT(complete, dealt) << "the main screen is made by the loading screen, then deals";
    // The first frame is the loading screen: its bar's track runs across the middle at the bottom.
    const long track = Pixel(dir_ / "first.png", 560, 1067);
    EXPECT_NE(track, -1);
    EXPECT_LT((track >> 8) & 0xff, 80) << std::hex << track << ": the bar's dark track";
    // The table: the stock's card back at its place, and no bar any more.
    EXPECT_FALSE(Yellowish(Pixel(dir_ / "table.png", 300, 1067)));
}

TEST_F(StartAndQuitTest, WithoutALevelOnTheCommandLineTheLoadingScreenLeavesOnlyErrorsInTheLog) {
    const ProgramRun run = Run("wait 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // The window's own lines come before the loading screen exists.
    for (const char* later : {"[Singleton]", "Load MainScene Complete!", "fernhollow: dealt", "[warning]"})
        EXPECT_EQ(run.log.find(later), std::string::npos) << later << " in\n" << run.log;
}

TEST_F(StartAndQuitTest, EscapeOpensTheQuitPromptCancelKeepsPlayingAndQuitSavesTheGame) {
    const std::string script =
        "wait 3\n"
        "key escape\nwait 0.6\nscreenshot prompt.png\n"
        "tap " +
        std::to_string(kCancelX) + " " + std::to_string(kPromptButtonsY) +
        "\nwait 0.6\nscreenshot kept.png\n"
        "key escape\nwait 0.6\nkey escape\nwait 0.6\nscreenshot closed.png\n"
        "key escape\nwait 0.6\n"
        "tap " +
        std::to_string(kQuitX) + " " + std::to_string(kPromptButtonsY) +
        "\n"
        "wait 5\nscreenshot never.png\n";
    const ProgramRun run = Run(script, {"--log-level", "info"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(Yellowish(Pixel(dir_ / "prompt.png", kQuitX, kPromptButtonsY))) << "the prompt's Quit button";
    EXPECT_FALSE(Yellowish(Pixel(dir_ / "kept.png", kQuitX, kPromptButtonsY))) << "Cancel closed it";
    EXPECT_FALSE(Yellowish(Pixel(dir_ / "closed.png", kQuitX, kPromptButtonsY))) << "a second back key closes it";
    EXPECT_FALSE(fs::exists(dir_ / "never.png")) << "Quit ends the program before its script does";
    EXPECT_NE(run.log.find("fernhollow: leaving after"), std::string::npos) << run.log;

    const std::string column = Stored("SaveHistory_CardAnchor_13");
    EXPECT_NE(column.find("cards"), std::string::npos) << "the dealt game is saved: " << column;
    EXPECT_EQ(Stored("SaveHistory_GameType"), "0");
}

}  // namespace
}  // namespace e2e
