// The real program's screens at odd window shapes: every panel lies inside the window, and a button
// drawn below a scale of 1 has no seam running through it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Opens each screen the bars lead to, logs its panel's bounds once it has opened (0.3 s) and
// closes it again (0.25 s).
std::string EveryScreen() {
    const std::string open = "wait 0.4\n", close = "key escape\nwait 0.35\n";
    return "wait 3.5\npress Options/Button\n" + open + "bounds uiOption/Frame/wrap\npress wrap/Language\n" + open +
           "bounds Panel\n" + close + close + "press Theme/Button\n" + open +
           "bounds uithemes/Panel\npress Looks/CardBacks\n" + open + "bounds uiCardBack/Panel\n" + close +
           "press Looks/Backdrops\n" + open + "bounds uiBackdrop/Panel\n" + close + close + "press Game/Button\n" +
           open +
           "bounds uiGameTipBox/Sheet/Box\nbounds Aids/Number\nbounds Aids/Choice\npress Aids/Choice/PlayOptions\n" +
           open + "bounds uiPlayOptions/Frame/wrap\npress wrap/Keyboard\n" + open + "bounds Keys/Panel\n" + close +
           close + "press Game/Button\n" + open + "press Sheet/Box/Statistics\n" + open +
           "bounds uiStatistics/Panel\n" + close + "press Daily/Button\n" + open +
           "bounds uiDaily/Panel\npress uiDaily/Panel/Info\n" + open + "bounds uiDaily/Info/Panel\nquit\n";
}

// The shapes run side by side. The panels are centred whatever the hand: the left-handed
// arrangements differ in the bars only (BarsRunTest).
TEST(FitRunTest, EveryPanelLiesInsideTheWindowAtEveryShape) {
    const char* shapes[] = {"720x1280", "1280x720", "600x1600", "1600x600", "1000x1000", "2048x1536"};
    const char* panels[] = {"uiOption/Frame/wrap", "Panel",
                            "uithemes/Panel",      "uiCardBack/Panel",
                            "uiBackdrop/Panel",    "uiGameTipBox/Sheet/Box",
                            "uiStatistics/Panel",  "uiDaily/Panel",
                            "uiDaily/Info/Panel",  "Aids/Number",
                            "Aids/Choice",         "uiPlayOptions/Frame/wrap",
                            "Keys/Panel"};
    std::vector<std::future<ProgramRun>> runs;
    std::vector<fs::path> dirs;
    for (const char* shape : shapes) {
        const fs::path dir = ProgramRun::NewFolder(std::string("fit-") + shape);
        std::ofstream(dir / "run.script") << EveryScreen();
        dirs.push_back(dir);
        runs.push_back(std::async(std::launch::async, [dir, shape] {
            return ProgramRun::Start(
                dir, {"--headless", "--size", shape, "--data-dir", (dir / "data").string(), "--log-level", "info",
                      "--seed", "4", "--start-time", "1798113600", "--script", (dir / "run.script").string()});
        }));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(shapes[i]);
        const ProgramRun run = runs[i].get();
        ASSERT_EQ(run.exitCode, 0) << run.log;  // a screen that did not open fails its press or bounds line
        const auto bounds = run.Bounds();
        for (const char* panel : panels) {
            SCOPED_TRACE(panel);
            ASSERT_EQ(bounds.count(panel), 1u) << run.log;
            const ScreenBox& b = bounds.at(panel);
            EXPECT_TRUE(b.Inside()) << b.left << " " << b.top << " " << b.right << " " << b.bottom;
            EXPECT_GT(b.right - b.left, 100) << "a panel shrunk to nothing";
        }
        // The lists' panels are as tall as their pictures, not as the window.
        if (std::string(shapes[i]) == "720x1280")
            for (const char* list : {"uiCardBack/Panel", "uiBackdrop/Panel"}) {
                const ScreenBox& b = bounds.at(list);
                EXPECT_LT(b.bottom - b.top, 0.6f * b.height) << list;
            }
        if (!HasFailure()) fs::remove_all(dirs[i]);
    }
}

// The options in landscape are drawn at about 0.82 of their size. A sliced button's pieces meet on
// whole pixels: no column of its plate is darker than the plate's middle.
TEST(FitRunTest, AButtonDrawnBelowFullSizeHasNoDarkColumn) {
    const fs::path dir = ProgramRun::NewFolder("fit-seam");
    std::ofstream(dir / "run.script") << "wait 3.5\npress Options/Button\nwait 0.5\nbounds uiOption/Frame/wrap/Done\n"
                                         "screenshot "
                                      << (dir / "options.png").string() << "\nquit\n";
    const ProgramRun run = ProgramRun::Start(
        dir, {"--headless", "--size", "1280x720", "--data-dir", (dir / "data").string(), "--log-level", "info",
              "--seed", "4", "--start-time", "1798113600", "--script", (dir / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto bounds = run.Bounds();
    ASSERT_EQ(bounds.count("uiOption/Frame/wrap/Done"), 1u) << run.log;
    const ScreenBox b = bounds.at("uiOption/Frame/wrap/Done");
    const float scale = (b.bottom - b.top) / 84;  // the button is 84 units tall
    EXPECT_LT(scale, 0.95f) << "the options are not drawn below full size here";

    SDL_Surface* loaded = IMG_Load((dir / "options.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto luma = [shot](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
    };
    // A band across the plate above its label, clear of the rounded corners.
    const int top = static_cast<int>(b.top + (b.bottom - b.top) * 0.12f);
    const int bottom = static_cast<int>(b.top + (b.bottom - b.top) * 0.26f);
    const int left = static_cast<int>(b.left + 22 * scale), right = static_cast<int>(b.right - 22 * scale);
    const float plate = luma(static_cast<int>((b.left + b.right) / 2), (top + bottom) / 2);
    std::ostringstream dark;
    for (int x = left; x < right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (luma(x, y) < plate * 0.8f) {
                dark << " " << x - static_cast<int>(b.left) << "," << y - static_cast<int>(b.top);
                break;
            }
    SDL_FreeSurface(shot);
    EXPECT_EQ(dark.str(), "") << "dark pixels in the plate of " << right - left << " columns";
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
