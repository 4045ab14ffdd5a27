// The drawing surface: a desktop window, or headless an offscreen picture drawn by SDL's software renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Rect;

#include "engine/core/Color.h"
#include "engine/render/WindowEvent.h"

namespace engine {

class Application;

struct WindowOptions {
    int width = 720;  // pixels; wider than tall is landscape
    int height = 1280;
    bool headless = false;  // no window and no video device: an offscreen surface
    std::string title = "Fernhollow Solitaire";
    bool vsync = false;
};

// A service (Application::Service<Window>()). Opening it, and every resize, sets Screen's size.
class Window {
public:
    explicit Window(Application& app);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // False (logged) when neither the window nor a software renderer can be made.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const;
    bool headless() const;
    int width() const;
    int height() const;

    // New size in pixels; the orientation follows. Textures survive (they are re-made when needed).
    void Resize(int width, int height);
    // Switches between full screen (the desktop's size) and the window; nothing when headless.
    // The new size arrives as a resize event.
    void ToggleFullscreen();
    bool fullscreen() const;
    // Whether typed text is reported (TextInput events); on a phone this shows its keyboard.
    void SetTextInput(bool on);
    // Desktop events since the last call, in order; nothing when headless.
    void PollEvents(std::vector<WindowEvent>& out);
    // The same, first sleeping until an event comes or the milliseconds have passed (at once when
    // headless: there are no events to wait for).
    void WaitEvents(std::vector<WindowEvent>& out, int timeoutMs);

    void Clear(Color color);
    // Shows what was drawn: the whole window, or only the given rectangles where the renderer
    // draws into the window's own pixels (the software renderer), which saves copying the rest.
    void Present();
    void Present(const std::vector<SDL_Rect>& changed);
    // Whether the window's pixels changed outside the renderer's drawing since the last call (the
    // renderer was made again, the window was cleared or resized): the next frame is drawn whole.
    bool drawnOver();
    // The drawn pixel (0 alpha outside); for tests and probes.
    Color ReadPixel(int x, int y) const;
    // Writes what has been drawn so far as a PNG; false (logged) on failure.
    bool SavePng(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
