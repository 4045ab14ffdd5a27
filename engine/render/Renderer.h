// Draws the loaded scenes' canvases each frame in their order, and finds what the pointer hits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Application;
class Camera;
class Canvas;
class Graphic;

// A service. Each frame it drives the screen-space canvases to the screen (first thing in the
// Input phase, and again before drawing), and in the Draw phase clears to the main camera's
// background and draws. Inside a canvas the drawing is depth-first in sibling order; inactive
// objects, disabled graphics and branches whose CanvasGroup alpha is 0 are skipped.
class Renderer {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;  // the canvas the graphic was drawn with
        Camera* camera = nullptr;  // nullptr on overlay canvases
    };
    struct Stats {
        int canvases = 0;
        int graphics = 0;
        int draws = 0;      // pictures and fills the graphics asked for
        int drawCalls = 0;  // what reached SDL, after hidden parts were cut away
    };

    explicit Renderer(Application& app);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Draws the scenes as they stand onto the window (nothing when it is not open); no present.
    // With draw-only-changes on, only what differs from the frame drawn before is drawn (nothing
    // when nothing does); drawnLastFrame then tells whether anything was.
    void Draw();
    // Off by default (every frame is drawn whole). The program turns it on: a still table then
    // costs neither drawing nor presenting.
    void SetDrawOnlyChanges(bool on) { onlyChanges_ = on; }
    // The next frame is drawn whole (the window's pixels were lost, e.g. uncovered).
    void Invalidate();
    bool drawnLastFrame() const { return drawn_; }
    // Draws the scenes as they stand and writes the picture as a PNG.
    bool Screenshot(const std::string& path);
    // Every pointer target under a screen point (pixels, top-left origin), topmost first.
    // Hidden (alpha 0) graphics still count; a CanvasGroup that does not block raycasts, a
    // RectMask that clips the point away and raycastTarget false let the pointer through.
    std::vector<Hit> RaycastAll(Vector2 screen);
    void UpdateCanvases();

    // The clear colour when no camera is enabled.
    void SetFallbackClearColor(Color c) { fallbackClear_ = c; }
    const Stats& lastFrame() const { return stats_; }

private:
    struct Impl;
    Application& app_;
    std::unique_ptr<Impl> impl_;
    Color fallbackClear_ = Color::Black();
    Stats stats_;
    int inputSystem_ = 0;
    int drawSystem_ = 0;
    int wakeSource_ = 0;
    bool onlyChanges_ = false;
    bool drawn_ = false;
};

}  // namespace engine
