// A parsed input script: timed taps, drags, keys and system events for tests and demos.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/WindowEvent.h"

namespace fernhollow {

// One command a line; '#' starts a comment; coordinates are layout units of the interface canvas
// with the origin at the top left:
//   wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 [SECONDS] | key NAME | background | foreground
//   resize W H | screenshot FILE | quit | clock SECONDS (moves the clock on, no frames run)
//   press PATH (taps the centre of an active object named by PATH, see ScriptTarget::PressPoint)
//   text PATH (logs the text shown by the object at PATH or the first active text below it)
//   tree PATH (logs the path of every active object at and below PATH, one line each)
//   bounds PATH (logs the screen rectangle of the active object at PATH and the screen's size)
//   type TEXT (types the rest of the line into the focused text field, as the keyboard would)
// A key NAME is escape (the back key), enter, backspace or a key of the keyboard's shortcuts, optionally held with
// Ctrl or Shift: [ctrl+][shift+]space, d, h, n, u, y, z or f11 (ctrl+z, ctrl+shift+z, f11, ...).
struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Drag,
        Key,
        Background,
        Foreground,
        Resize,
        Screenshot,
        Quit,
        Clock,
        Press,
        Text,
        Tree,
        Bounds,
        Type
    };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;  // wait; drag's duration; clock
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 0, height = 0;  // resize
    std::string text;           // key name; typed text; screenshot file; the object path of press, text, tree, bounds
    engine::Key key = engine::Key::Escape;  // key
    bool ctrl = false, shift = false;       // key
};

class Script {
public:
    // The commands of the text, or nothing with error set to a message that names the line.
    static std::optional<Script> Parse(std::string_view text, std::string& error);
    static std::optional<Script> Load(const std::string& path, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

    static constexpr float kDefaultDragSeconds = 0.3f;

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace fernhollow
