// What the desktop window reports: pointer (the mouse as one finger), keys, resizes, closing, focus.
#pragma once

#include <string>

namespace engine {

// The keys the program reacts to; letters are named by the key's place on the keyboard.
enum class Key { Unknown, Escape, Back, Enter, Backspace, Space, D, H, N, U, Y, Z, F11 };

struct WindowEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, TextInput, Resized, Quit, Background, Foreground };
    Type type = Type::Quit;
    float x = 0;  // pointer position in screen pixels, origin top left, y down
    float y = 0;
    Key key = Key::Unknown;
    int width = 0;  // new size in pixels (Resized)
    int height = 0;
    bool ctrl = false;   // a Ctrl key was held (KeyDown)
    bool shift = false;  // a Shift key was held (KeyDown)
    std::string text;    // UTF-8 characters typed (TextInput)
};

}  // namespace engine
