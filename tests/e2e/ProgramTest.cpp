// The real program, headless: a scripted demo, a bad script, and a signal reaching the pause path.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>

#include "ProgramRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Channels run from 0 to 255; they are ints so that -1 in all three can mark a picture that could
// not be loaded.
struct Rgb {
    int r, g, b;
};

// The colour at a pixel of a PNG.
Rgb PixelAt(const fs::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return {-1, -1, -1};
    // Conversion to one fixed layout puts red, green and blue at byte offsets 0, 1 and 2 whatever
    // format the PNG had. It makes a new surface, so the loaded one can be freed at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which may be more than width times 4. The point (200, 1030) is
    // thus 1030 pitches plus 800 bytes in, and it must lie inside the picture.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

// The data folder sits inside the test's own folder, so no state is shared between tests and
// removing the folder removes it too.
std::vector<std::string> Headless(const fs::path& dir, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ProgramTest, DemoButtonChangesItsLookAfterAScriptedTap) {
    const fs::path dir = ProgramRun::NewFolder("demo");
    const std::string script = std::string(FH_SOURCE_DIR) + "/tests/e2e/demo.script";
    // The relative screenshot name lands in dir because Start changes to that folder before it
    // runs the program.
    const ProgramRun run = ProgramRun::Start(
        dir, Headless(dir, {"--scene", "Prefabs/Demo", "--script", script, "--screenshot", "demo-end.png"}));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(fs::exists(dir / "demo-before.png"));
    ASSERT_TRUE(fs::exists(dir / "demo-after.png"));
    ASSERT_TRUE(fs::exists(dir / "demo-end.png"));
    // A point on the button away from its label.
    const Rgb before = PixelAt(dir / "demo-before.png", 200, 1030);
    const Rgb after = PixelAt(dir / "demo-after.png", 200, 1030);
    EXPECT_TRUE(before.r != after.r || before.g != after.g || before.b != after.b)
        << before.r << "," << before.g << "," << before.b;
    EXPECT_NE(run.log.find("application paused"), std::string::npos) << run.log;
    fs::remove_all(dir);
}

TEST(ProgramTest, BadScriptStopsWithTheLineNamed) {
    const fs::path dir = ProgramRun::NewFolder("badscript");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the program starts. The unknown command is on its second line.
    std::ofstream(dir / "bad.script") << "wait 0.1\nwiggle 3 4\n";
    const ProgramRun run = ProgramRun::Start(dir, Headless(dir, {"--script", (dir / "bad.script").string()}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.log.find("script line 2: unknown command 'wiggle'"), std::string::npos) << run.log;
    fs::remove_all(dir);
}

TEST(ProgramTest, TerminationSignalTakesThePausePath) {
    const fs::path dir = ProgramRun::NewFolder("sigterm");
    // With no script to end it, the run lasts until SIGTERM arrives after 1.5 s. Death by that
    // signal would be reported as 128 + 15 = 143, so exit code 0 shows that the program caught it
    // and ended by itself.
    const ProgramRun run = ProgramRun::Start(dir, Headless(dir, {"--scene", "Prefabs/Demo"}), 1.5);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("stopped by a signal"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("application paused"), std::string::npos) << run.log;
    fs::remove_all(dir);
}

TEST(ProgramTest, MissingSceneOrAssetsFailCleanly) {
    const fs::path dir = ProgramRun::NewFolder("missing");
    const ProgramRun noScene = ProgramRun::Start(dir, Headless(dir, {"--scene", "Prefabs/Nothing", "--frames", "2"}));
    EXPECT_EQ(noScene.exitCode, 1);
    const ProgramRun noAssets = ProgramRun::Start(dir, Headless(dir, {"--assets", (dir / "nope").string()}));
    EXPECT_EQ(noAssets.exitCode, 2);
    EXPECT_NE(noAssets.log.find("does not exist"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
