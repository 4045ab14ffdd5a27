// Plays a script against the running program, one frame at a time, on game time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace fernhollow {

// What a script can do to the program; the program implements it, tests record it.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    // Pointer positions in screen pixels, origin top left, y down.
    virtual void PointerDown(float x, float y) = 0;
    virtual void PointerMove(float x, float y) = 0;
    virtual void PointerUp(float x, float y) = 0;
    virtual void BackKey() = 0;
    // A key of the keyboard's shortcuts (not the back key); the default does nothing.
    virtual void PressKey(engine::Key key, bool ctrl, bool shift) {
        (void)key;
        (void)ctrl;
        (void)shift;
    }
    // Typed text (UTF-8), for the focused text field; the default does nothing.
    virtual void TypeText(const std::string& text) { (void)text; }
    virtual void Background() = 0;
    virtual void Foreground() = 0;
    virtual void Resize(int width, int height) = 0;
    // Asks for a PNG of this frame once it has been drawn.
    virtual void Screenshot(const std::string& file) = 0;
    virtual void Quit() = 0;
    // Moves the program's clock on without running frames; the default moves an installed
    // engine::ManualClock (the program runs one when a start time or UTC offset is given).
    virtual void AdvanceClock(double seconds);
    // Pixels per layout unit of the interface canvas (short side / 720).
    virtual float LayoutScale() const = 0;
    // Where press taps for a path of object names, in screen pixels, or nothing with error set. The
    // default looks in the running program's scenes (ScriptDriver::FindActive) and takes the centre of
    // the object's rectangle (its origin when it has none) through its canvas or the main camera; a
    // centre off the screen is an error.
    virtual std::optional<engine::Vector2> PressPoint(const std::string& path, std::string& error);
    // The text shown by the object at path, or by the first active text below it; the default looks
    // in the running program's scenes.
    virtual std::optional<std::string> TextAt(const std::string& path, std::string& error);
    // The full paths of the active objects at and below path, depth first; the default looks in the
    // running program's scenes.
    virtual std::optional<std::vector<std::string>> TreeAt(const std::string& path, std::string& error);
    // The screen rectangle (pixels: left, top, right, bottom) of the object at path's RectTransform;
    // the default looks in the running program's scenes.
    virtual std::optional<std::array<float, 4>> BoundsAt(const std::string& path, std::string& error);
};

// A tap is a press on one frame and a release on the next; a drag presses, moves a little on each
// frame for its duration and releases at its end; a screenshot ends the frame's commands so the
// picture shows exactly the state before the next command. A press that finds nothing to tap is
// logged as an error, marks the run failed and the script goes on.
class ScriptDriver {
public:
    explicit ScriptDriver(Script script) : script_(std::move(script)) {}

    // Runs the commands due at the start of a frame; elapsed is the game time since the last call.
    void Step(float elapsed, ScriptTarget& target);
    bool finished() const { return next_ >= script_.commands().size() && phase_ == Phase::Idle; }
    // Whether a command could not be carried out (the program then ends with a failure code).
    bool failed() const { return failed_; }

    // The active objects a press path names: every object in the hierarchies under roots whose own
    // name and its ancestors' names end with the path's names, so a path may start at a root
    // ("Canvas/uiBottom/Menu") or anywhere below one ("uiAutoComplete/Confirm"). Depth first, in
    // sibling order.
    static std::vector<engine::GameObject*> FindActive(std::string_view path,
                                                       const std::vector<engine::GameObject*>& roots);

private:
    enum class Phase { Idle, Waiting, TapUp, Dragging };

    Script script_;
    size_t next_ = 0;
    Phase phase_ = Phase::Idle;
    float left_ = 0;  // seconds left of a wait
    float dragTime_ = 0;
    engine::Vector2 tapAt_;  // pixels of the press waiting for its release
    bool failed_ = false;
    const ScriptCommand* current_ = nullptr;
};

}  // namespace fernhollow
