// Scripts: every malformed line is named, the driver turns commands into frame-exact input, and press
// finds what it taps by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/Window.h"

namespace fernhollow {
namespace {

TEST(ScriptTest, MalformedLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap 1", "script line 1: tap takes X Y"},
        {"# fine\n\nwait x", "script line 3: wait takes SECONDS"},
        {"wait -1", "script line 1: wait takes SECONDS"},
        {"drag 1 2 3", "script line 1: drag takes X1 Y1 X2 Y2 [SECONDS]"},
        {"key tab", "script line 1: key takes escape"},
        {"type", "script line 1: type takes TEXT"},
        {"resize 0 10", "script line 1: resize takes W H in pixels"},
        {"jump 3", "script line 1: unknown command 'jump'"},
        {"quit now", "script line 1: quit takes nothing"},
        {"press", "script line 1: press takes PATH"},
        {"press a b", "script line 1: press takes PATH"},
        {"press /Canvas/a", "script line 1: press takes PATH"},
        {"press a//b", "script line 1: press takes PATH"},
        {"text", "script line 1: text takes PATH"},
        {"tree a b", "script line 1: tree takes PATH"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(text, error).has_value()) << text;
        // Compares only the start of the error, so a message may go on after the expected words.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
    std::string error;
    // One script with every command, a CRLF line end, trailing comments and a doubled space. The
    // comment must not become part of the wait, and the twelve commands keep their order, so
    // indices 8, 10 and 11 are press, type and the last key.
    auto ok = Script::Parse(
        "wait 1.5  # a comment\r\ntap 10 20\ndrag 0 0 10 10 0.5\nkey escape\nbackground\n"
        "foreground\nresize 1280 720\nscreenshot out.png\npress Canvas/uiBottom/Menu\nquit\n"
        "type  n 12  # what the keyboard types\nkey backspace\n",
        error);
    ASSERT_TRUE(ok.has_value()) << error;
    ASSERT_EQ(ok->commands().size(), 12u);
    EXPECT_EQ(ok->commands()[8].kind, ScriptCommand::Kind::Press);
    EXPECT_EQ(ok->commands()[8].text, "Canvas/uiBottom/Menu");
    EXPECT_EQ(ok->commands()[10].kind, ScriptCommand::Kind::Type);
    // The spaces around the argument and the comment after it are dropped, while the space inside
    // it stays.
    EXPECT_EQ(ok->commands()[10].text, "n 12");
    EXPECT_EQ(ok->commands()[11].key, engine::Key::Backspace);
}

// Stands in for the running program: it writes down each call the driver makes, prefixed with the
// frame on which it came. Play sets `frame` before every step, so the tests can compare timing and
// order as plain strings.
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
    // Not 1, so that layout units and pixels differ in the results: `tap 10 20` has to arrive as
    // 20 40.
    float LayoutScale() const override { return 2.0f; }
    // "ok" is at (5, 6); anything else is missing.
    std::optional<engine::Vector2> PressPoint(const std::string& path, std::string& error) override {
        // This point is already in pixels. The driver must not scale it again, so the tests expect
        // `down 5 6`, not 10 12.
        if (path == "ok") return engine::Vector2{5, 6};
        error = "no active object at " + path;
        return std::nullopt;
    }

private:
    void Note(const std::string& what, float x, float y) { Note(fmt::format("{} {} {}", what, x, y)); }
    void Note(const std::string& what) { events.push_back(fmt::format("{}: {}", frame, what)); }
};

// Parses the text and steps a driver through the given number of frames of dt seconds each. The
// recorder's own frame field is the loop counter, which is how the events get their numbers.
// `failed`, when given, receives the driver's verdict after the last frame.
std::vector<std::string> Play(const char* text, int frames, float dt, bool* failed = nullptr) {
    std::string error;
    auto script = Script::Parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    ScriptDriver driver(std::move(*script));
    Recorder r;
    for (r.frame = 0; r.frame < frames; ++r.frame) driver.Step(dt, r);
    if (failed) *failed = driver.failed();
    return r.events;
}

// A release does not use up its frame. On frame 1 the first tap goes up, the key follows, and the
// second tap already goes down; its release waits for frame 2.
TEST(ScriptTest, TapsPressAndReleaseOnConsecutiveFramesInPixels) {
    EXPECT_EQ(Play("tap 10 20\nkey escape\ntap 1 1", 4, 0.1f),
              (std::vector<std::string>{"0: down 20 40", "1: up 20 40", "1: back", "1: down 2 2", "2: up 2 2"}));
}

// Background and foreground take no time of their own, so both run on the frame where the wait
// ends.
TEST(ScriptTest, WaitsCountGameTime) {
    // 0.25 s at 0.1 s a frame ends on the frame where 0.3 s have passed.
    EXPECT_EQ(Play("wait 0.25\nbackground\nforeground", 5, 0.1f),
              (std::vector<std::string>{"3: background", "3: foreground"}));
}

// With 0.2 s at 0.1 s a frame the pointer is halfway on frame 1, which is 5 units or 10 pixels,
// and at the end on frame 2. The release and the next command share that last frame.
TEST(ScriptTest, DragsMoveEachFrameAndReleaseAtTheEnd) {
    EXPECT_EQ(Play("drag 0 0 10 0 0.2\nquit", 5, 0.1f),
              (std::vector<std::string>{"0: down 0 0", "1: move 10 0", "2: move 20 0", "2: up 20 0", "2: quit"}));
}

// The resize has to wait for frame 1 although it takes no time itself, because nothing runs after
// a screenshot on the same frame. The second screenshot can still follow the resize there.
TEST(ScriptTest, AScreenshotEndsTheFramesCommands) {
    EXPECT_EQ(Play("screenshot a.png\nresize 100 200\nscreenshot b.png", 3, 0.1f),
              (std::vector<std::string>{"0: shot a.png", "1: resize 100x200", "1: shot b.png"}));
}

TEST(ScriptTest, PressTapsTheObjectsPointAndAMissingObjectFailsTheRunButNotTheScript) {
    // Starts as true so that the first check proves Play wrote false into it.
    bool failed = true;
    EXPECT_EQ(Play("press ok\nquit", 3, 0.1f, &failed),
              (std::vector<std::string>{"0: down 5 6", "1: up 5 6", "1: quit"}));
    EXPECT_FALSE(failed);
    // The press that finds nothing sends no input and takes no frame: the tap after it goes down
    // on frame 0. The failure still shows in the flag at the end, even though the later press
    // succeeds.
    EXPECT_EQ(Play("press gone\ntap 1 1\npress ok", 4, 0.1f, &failed),
              (std::vector<std::string>{"0: down 2 2", "1: up 2 2", "1: down 5 6", "2: up 5 6"}));
    EXPECT_TRUE(failed);
}

// Canvas
//   uiBottom/Menu        a button whose pivot is its lower-left corner
//   uiDialog/Menu        inactive until a case opens it
//   uiDialogs/uiBottom   a look-alike path one level deeper
//   Away                 laid out above the screen
class PressTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Service<engine::Window>().Open({.width = 1440, .height = 2560, .headless = true}));
        app.Service<engine::Renderer>();  // lays the canvas over the screen every frame
        canvas = engine::GameObject::CreateRect("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();  // two pixels a unit at this size
        auto* bottom = engine::GameObject::CreateRect("uiBottom", canvas);
        menu = engine::GameObject::CreateRect("Menu", bottom);
        auto* rect = static_cast<engine::RectTransform*>(menu->transform());
        // With the pivot in a corner, the object's position differs from its rectangle's centre.
        // Taking the position would give pixel 620, 2480 instead of the centre at 720, 2440.
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 40});
        rect->SetAnchoredPosition({-50, -600});
        auto* label = engine::GameObject::CreateRect("Label", menu)->AddComponent<engine::Text>();
        label->SetText("Neu starten");
        dialog = engine::GameObject::CreateRect("uiDialog", canvas);
        engine::GameObject::CreateRect("Menu", dialog);
        dialog->SetActive(false);
        engine::GameObject::CreateRect("uiBottom", engine::GameObject::CreateRect("uiDialogs", canvas));
        auto* away = static_cast<engine::RectTransform*>(engine::GameObject::CreateRect("Away", canvas)->transform());
        // The canvas is 1280 units high, so its top edge is 640 above the centre; 700 lies 60
        // units, or 120 pixels, beyond it.
        away->SetAnchoredPosition({0, 700});  // above the top edge
        // Lays out the canvas once, so that the rectangles have their screen places before a test
        // asks for points.
        app.Frame(1.0f / 60);
    }
    size_t Count(const char* path) { return ScriptDriver::FindActive(path, {canvas}).size(); }

    engine::Application app;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* menu = nullptr;
    engine::GameObject* dialog = nullptr;
};

// A path may start at any depth, but from there on it has to name each level in full:
// `Canvas/Menu` skips one and `Bottom/Menu` is only part of a name, so both find nothing.
// `uiBottom` finds two, the second under uiDialogs.
TEST_F(PressTreeTest, PathsMatchFromARootOrFromBelowOneAndOnlyActiveObjects) {
    const std::pair<const char*, size_t> cases[] = {
        {"Canvas/uiBottom/Menu", 1}, {"uiBottom/Menu", 1}, {"Menu", 1},   {"Canvas/Menu", 0},
        {"Bottom/Menu", 0},          {"uiBottom", 2},      {"Canvas", 1}, {"Canvas/uiBottom/Menu/x", 0},
    };
    for (const auto& [path, count] : cases) EXPECT_EQ(Count(path), count) << path;
    // The same search now also finds the dialog's Menu, which shows that only its inactive parent
    // had kept it out.
    dialog->SetActive(true);
    EXPECT_EQ(Count("Menu"), 2u);
    EXPECT_EQ(Count("uiDialog/Menu"), 1u);
}

TEST_F(PressTreeTest, ThePointIsTheRectanglesCentreOnTheScreenAndTheTextIsTheFirstBelow) {
    // The calls below name ScriptTarget explicitly to run the base class's own search of the
    // scene; a plain call to PressPoint would end in Recorder's override.
    Recorder target;
    std::string error;
    // Centre at (0, -580) units from the canvas's centre: (720, 1280 + 1160) pixels, y down.
    const auto at = target.ScriptTarget::PressPoint("uiBottom/Menu", error);
    ASSERT_TRUE(at.has_value()) << error;
    EXPECT_NEAR(at->x, 720, 0.01f);
    EXPECT_NEAR(at->y, 2440, 0.01f);
    // An ambiguous path is refused with the number of matches; the first match is not simply
    // taken.
    EXPECT_FALSE(target.ScriptTarget::PressPoint("uiBottom", error).has_value());
    EXPECT_EQ(error, "2 active objects at uiBottom; give more of the path");
    EXPECT_FALSE(target.ScriptTarget::PressPoint("Away", error).has_value());
    EXPECT_EQ(error, "Away lies off the screen, at 720,-120");
    // Menu has no text of its own, so the answer comes from its Label child. On failure value_or
    // puts the error into the comparison, where the test output shows it.
    EXPECT_EQ(target.ScriptTarget::TextAt("uiBottom/Menu", error).value_or(error), "Neu starten");
    // Parents come before their children, and siblings in the order they were created. The
    // inactive uiDialog is left out together with its Menu, while Away is listed although it lies
    // off the screen.
    EXPECT_EQ(
        target.ScriptTarget::TreeAt("Canvas", error).value_or(std::vector<std::string>{error}),
        (std::vector<std::string>{"Canvas", "Canvas/uiBottom", "Canvas/uiBottom/Menu", "Canvas/uiBottom/Menu/Label",
                                  "Canvas/uiDialogs", "Canvas/uiDialogs/uiBottom", "Canvas/Away"}));
    EXPECT_FALSE(target.ScriptTarget::TextAt("uiDialogs/uiBottom", error).has_value());
    EXPECT_EQ(error, "no active text at or below uiDialogs/uiBottom");
    menu->SetActive(false);
    EXPECT_FALSE(target.ScriptTarget::PressPoint("Canvas/uiBottom/Menu", error).has_value());
    EXPECT_EQ(error, "no active object at Canvas/uiBottom/Menu");
}

}  // namespace
}  // namespace fernhollow
