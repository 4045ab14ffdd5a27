// The screen's size in pixels and its density, as the window (or the headless surface) reports them.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static bool landscape() { return width_ > height_; }
    // Set by the window when it opens or is resized.
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : dpi_; }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline float dpi_ = 320;
};

}  // namespace engine
