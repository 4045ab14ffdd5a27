// Receives typed text and keys while it holds the event system's text focus.
#pragma once

#include <string_view>

#include "engine/render/WindowEvent.h"

namespace engine {

class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    // UTF-8 text as the platform composed it (one or more characters).
    virtual void OnTextInput(std::string_view text) = 0;
    // A key pressed while focused; true when it was taken (it then reaches nothing else).
    virtual bool OnKeyPress(Key key, bool ctrl, bool shift) = 0;
    // The focus went elsewhere: a press outside, or another handler took it.
    virtual void OnFocusLost() = 0;
};

}  // namespace engine
