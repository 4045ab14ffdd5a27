// What the desktop window reports: pointer (the mouse as one finger), keys, resizes, closing, focus.
#pragma once

namespace engine {

enum class Key { Unknown, Escape, Back, Enter, Space };

struct WindowEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Resized, Quit, Background, Foreground };
    Type type = Type::Quit;
    float x = 0;  // pointer position in screen pixels, origin top left, y down
    float y = 0;
    Key key = Key::Unknown;
    int width = 0;  // new size in pixels (Resized)
    int height = 0;
};

}  // namespace engine
