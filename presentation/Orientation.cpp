/*
 * Converts between positions and layouts and keeps the screen's position, with the window standing
 * in for a device. Reads fall back to the window's shape while no position is set or no device
 * source is installed. SetScreenOrientation stores the position and may turn the window.
 */
#include "presentation/Orientation.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/Window.h"

namespace VantorGame {

namespace {

int WindowPosition() { return engine::Screen::landscape() ? Orientation::kLandscapeLeft : Orientation::kPortrait; }

bool Landscape(int so) { return so == Orientation::kLandscapeLeft || so == Orientation::kLandscapeRight; }

// Swaps the window's sides so that its shape matches the layout of `so`.
void TurnWindow(int so) {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // For position 3 a 400x800 window becomes 800x400, while an 800x400 one already fits. A square
    // window is left alone, since swapping equal sides changes nothing.
    if (Landscape(so) == (w > h) || w == h) return;
    spdlog::info("fernhollow: the window turns to {}x{}", h, w);
    engine::Application* app = engine::Application::Instance();
    engine::Window* window = app ? app->FindService<engine::Window>() : nullptr;
    if (window && window->isOpen())
        window->Resize(h, w);
    else
        engine::Screen::SetSize(h, w);
}

}  // namespace

std::string Orientation::ToString(int o) {
    switch (o) {
        case portrait: return "portrait";
        case landscape: return "landscape";
        case Auto: return "auto";
        default: return "null";
    }
}

int Orientation::CurrentOrientation() { return ScreentOrientationToMyOrientation(ScreenOrientation()); }

int Orientation::ScreentOrientationToMyOrientation(int so) { return Landscape(so) ? landscape : portrait; }

// Positions 3 and 4 share a layout; everything else, unknown included, counts as portrait.
bool Orientation::IsSameLayout(int a, int b) { return Landscape(a) == Landscape(b); }

int Orientation::DeviceOrientationToScreenOrientation(int d) { return d >= kPortrait && d <= kLandscapeRight ? d : 0; }

int Orientation::ScreenOrientation() { return screen_ != kUnknown ? screen_ : WindowPosition(); }

void Orientation::SetScreenOrientation(int so) {
    if (so < kPortrait || so > kLandscapeRight) return;
    screen_ = so;
    // With a device source installed the position is only stored, and the window keeps its shape.
    if (!device_) TurnWindow(so);
}

int Orientation::DeviceOrientation() { return device_ ? device_() : WindowPosition(); }

void Orientation::SetDeviceSource(std::function<int()> source) {
    device_ = std::move(source);
    screen_ = kUnknown;
}

}  // namespace VantorGame
