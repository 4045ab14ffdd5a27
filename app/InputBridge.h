// Hands the window's and the script's pointer and key input to the engine's event routing.
#pragma once

#include <string>

#include "engine/render/WindowEvent.h"

namespace engine {
class Application;
}

namespace fernhollow {

// Positions are screen pixels, origin top left, y down.
class InputBridge {
public:
    explicit InputBridge(engine::Application& app) : app_(app) {}
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void BackKey();
    // A shortcut key; F11 is the window's own (full screen) and does not reach the game.
    void Key(engine::Key key, bool ctrl, bool shift);
    // Typed text (UTF-8) for the focused text field.
    void Text(const std::string& text);

private:
    engine::Application& app_;
};

}  // namespace fernhollow
