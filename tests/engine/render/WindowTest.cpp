// The offscreen window: screenshots, resizing and the orientation that follows the size.
#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// Resizes, captures and closes the fixture's window, checking that the screen size, the drawn
// pixels and the saved picture agree. The last test stands apart: it opens a window that is not
// headless, with an application of its own.
class WindowTest : public RenderFixture {};

TEST_F(WindowTest, ResizeChangesTheScreenAndTheScreenshot) {
    GameObject* c = Overlay();
    Box(c, "red", 0, 0, 100, 100, {1, 0, 0, 1});
    window().Resize(1280, 720);
    EXPECT_TRUE(Screen::landscape());
    EXPECT_EQ(Screen::width(), 1280);
    DrawFrame();
    // The middle of the new 1280 by 720 screen, where a box at offset 0, 0 sits.
    EXPECT_TRUE(Near(Pixel(640, 360), {1, 0, 0, 1}));  // textures and canvases follow the new size

    const std::string path = TempPath("landscape.png");
    // A picture left by an earlier run could otherwise pass for the new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer().Screenshot(path));
    auto shot = Texture::LoadFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    EXPECT_EQ(shot->height(), 720);
    window().Resize(720, 1280);
    EXPECT_FALSE(Screen::landscape());
}

TEST_F(WindowTest, ScreenshotOfAnUnwritablePathFailsCleanly) {
    EXPECT_FALSE(renderer().Screenshot("/nonexistent-folder/x.png"));
    window().Close();
    EXPECT_FALSE(renderer().Screenshot(TempPath("closed.png")));
    DrawFrame();  // drawing without a window does nothing
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(DesktopWindowTest, OpensOnTheDummyVideoDriverAndDraws) {
    // Set before the window opens, because SDL reads it when it chooses a video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Application app;
    Window& window = app.Service<Window>();
    ASSERT_TRUE(window.Open({.width = 640, .height = 360}));
    EXPECT_FALSE(window.headless());
    EXPECT_TRUE(Screen::landscape());
    app.Service<Renderer>().SetFallbackClearColor({0, 0, 1, 1});
    app.Frame(1.0f / 60);
    EXPECT_TRUE(Near(window.ReadPixel(10, 10), {0, 0, 1, 1}));
    std::vector<WindowEvent> events;
    window.PollEvents(events);
    window.Resize(360, 640);
    EXPECT_EQ(Screen::width(), 360);
    window.Close();
    // The screen size is static and would stay at 360 by 640 for later tests in this process.
    Screen::SetSize(720, 1280);
}

}  // namespace
}  // namespace engine::test
