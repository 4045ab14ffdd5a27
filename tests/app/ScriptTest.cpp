// Scripts: every malformed line is named, and the driver turns commands into frame-exact input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/ScriptDriver.h"

namespace fernhollow {
namespace {

TEST(ScriptTest, MalformedLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap 1", "script line 1: tap takes X Y"},
        {"# fine\n\nwait x", "script line 3: wait takes SECONDS"},
        {"wait -1", "script line 1: wait takes SECONDS"},
        {"drag 1 2 3", "script line 1: drag takes X1 Y1 X2 Y2 [SECONDS]"},
        {"key enter", "script line 1: key takes escape"},
        {"resize 0 10", "script line 1: resize takes W H in pixels"},
        {"jump 3", "script line 1: unknown command 'jump'"},
        {"quit now", "script line 1: quit takes nothing"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(text, error).has_value()) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
    std::string error;
    auto ok = Script::Parse(
        "wait 1.5  # a comment\r\ntap 10 20\ndrag 0 0 10 10 0.5\nkey escape\nbackground\n"
        "foreground\nresize 1280 720\nscreenshot out.png\nquit\n",
        error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->commands().size(), 9u);
}

class Recorder : public ScriptTarget {
public:
    std::vector<std::string> events;
    int frame = 0;
    void PointerDown(float x, float y) override { Note("down", x, y); }
    void PointerMove(float x, float y) override { Note("move", x, y); }
    void PointerUp(float x, float y) override { Note("up", x, y); }
    void BackKey() override { Note("back"); }
    void Background() override { Note("background"); }
    void Foreground() override { Note("foreground"); }
    void Resize(int w, int h) override { Note(fmt::format("resize {}x{}", w, h)); }
    void Screenshot(const std::string& file) override { Note("shot " + file); }
    void Quit() override { Note("quit"); }
    float LayoutScale() const override { return 2.0f; }

private:
    void Note(const std::string& what, float x, float y) { Note(fmt::format("{} {} {}", what, x, y)); }
    void Note(const std::string& what) { events.push_back(fmt::format("{}: {}", frame, what)); }
};

std::vector<std::string> Play(const char* text, int frames, float dt) {
    std::string error;
    auto script = Script::Parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    ScriptDriver driver(std::move(*script));
    Recorder r;
    for (r.frame = 0; r.frame < frames; ++r.frame) driver.Step(dt, r);
    return r.events;
}

TEST(ScriptTest, TapsPressAndReleaseOnConsecutiveFramesInPixels) {
    EXPECT_EQ(Play("tap 10 20\nkey escape\ntap 1 1", 4, 0.1f),
              (std::vector<std::string>{"0: down 20 40", "1: up 20 40", "1: back", "1: down 2 2", "2: up 2 2"}));
}

TEST(ScriptTest, WaitsCountGameTime) {
    // 0.25 s at 0.1 s a frame ends on the frame where 0.3 s have passed.
    EXPECT_EQ(Play("wait 0.25\nbackground\nforeground", 5, 0.1f),
              (std::vector<std::string>{"3: background", "3: foreground"}));
}

TEST(ScriptTest, DragsMoveEachFrameAndReleaseAtTheEnd) {
    EXPECT_EQ(Play("drag 0 0 10 0 0.2\nquit", 5, 0.1f),
              (std::vector<std::string>{"0: down 0 0", "1: move 10 0", "2: move 20 0", "2: up 20 0", "2: quit"}));
}

TEST(ScriptTest, AScreenshotEndsTheFramesCommands) {
    EXPECT_EQ(Play("screenshot a.png\nresize 100 200\nscreenshot b.png", 3, 0.1f),
              (std::vector<std::string>{"0: shot a.png", "1: resize 100x200", "1: shot b.png"}));
}

}  // namespace
}  // namespace fernhollow
