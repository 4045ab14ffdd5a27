// The real program turned to landscape while a card flies: the piles move to the landscape places and the cards follow.
#include <gtest/gtest.h>

#include <fstream>

#include "ProgramRun.h"
#include "ScreenshotPixels.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

struct Counts {
    int face = 0, back = 0, felt = 0, total = 0;
};

// The pixels of a rectangle by what they look like: a card's face (light), a card's back (red), or
// the felt (green).
Counts Look(const fs::path& png, int x0, int y0, int w, int h) {
    Counts out;
    ForEachPixel(png, x0, y0, w, h, [&out](int r, int g, int b) {
        ++out.total;
        if (r > 200 && g > 200 && b > 180)
            ++out.face;
        else if (r > 110 && g < 80 && b < 90)
            ++out.back;
        else if (g > r + 20)
            ++out.felt;
    });
    return out;
}

TEST(LayoutRunTest, AResizeToLandscapeWhileACardFliesLaysTheTableOnTheLandscapePlaces) {
    const fs::path dir = ProgramRun::NewFolder("LayoutRunTest");
    const fs::path shot = dir / "landscape.png";
    // Portrait 720 x 1280: the stock's place is (668.57, 163) in layout units from the top left;
    // the tap turns its top card over to the waste and the window turns while it flies.
    std::ofstream(dir / "turn.script") << "wait 5\n"
                                          "tap 668 163\n"
                                          "wait 0.05\n"
                                          "resize 1280 720\n"
                                          "wait 1.5\n"
                                          "screenshot "
                                       << shot.string() << "\nquit\n";
    const ProgramRun run = ProgramRun::Start(
        dir, {"--headless", "--size", "720x1280", "--data-dir", (dir / "data").string(), "--log-level", "info",
              "--seed", "5", "--start-time", "1798113600", "--script", (dir / "turn.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("ChangeUILayout Orientation = 1"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("RefreshCards Orientation = 1"), std::string::npos) << run.log;

    // Landscape 1280 x 720, right-handed (a 96 x 134 card about each place's centre, in pixels):
    // the stock at (1040, 515) shows a back, the waste above it at (1040, 371) the turned card's
    // face, the first column at (240, 83) a face on its top card's lower part, and the portrait
    // stock's old place (now on the felt between the columns and the block) nothing.
    const Counts stock = Look(shot, 996, 452, 88, 126);
    EXPECT_GT(stock.back, stock.total / 4) << "stock";
    const Counts waste = Look(shot, 996, 308, 88, 126);
    EXPECT_GT(waste.face, waste.total / 2) << "waste";
    const Counts column = Look(shot, 196, 110, 88, 30);
    EXPECT_GT(column.face, column.total / 2) << "first column";
    const Counts between = Look(shot, 200, 400, 600, 200);
    EXPECT_GT(between.felt, between.total * 9 / 10) << "felt under the columns";
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
