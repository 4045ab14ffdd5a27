// Plays a script against the running program, one frame at a time, on game time.
#pragma once

#include <string>

#include "app/Script.h"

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
};

// A tap is a press on one frame and a release on the next; a drag presses, moves a little on each
// frame for its duration and releases at its end; a screenshot ends the frame's commands so the
// picture shows exactly the state before the next command.
class ScriptDriver {
public:
    explicit ScriptDriver(Script script) : script_(std::move(script)) {}

    // Runs the commands due at the start of a frame; elapsed is the game time since the last call.
    void Step(float elapsed, ScriptTarget& target);
    bool finished() const { return next_ >= script_.commands().size() && phase_ == Phase::Idle; }

private:
    enum class Phase { Idle, Waiting, TapUp, Dragging };

    Script script_;
    size_t next_ = 0;
    Phase phase_ = Phase::Idle;
    float left_ = 0;  // seconds left of a wait
    float dragTime_ = 0;
    const ScriptCommand* current_ = nullptr;
};

}  // namespace fernhollow
