/*
 * Owns the picture the program draws into, either an offscreen surface or a real SDL window, and
 * turns SDL's event queue into WindowEvents. Open builds the renderer and hands it to SdlBackend,
 * through which the drawing code reaches it; Close and a headless Resize take it back before
 * destroying it. Size changes end in UpdateSizeFromRenderer, which also tells Screen. One flag,
 * drawnOver, records that the kept frame can't be relied on: opening, resizing, clearing and being
 * exposed set it, and asking for it clears it. A frame therefore asks drawnOver(), draws, then
 * calls Present with the parts that changed.
 */
#include "engine/render/Window.h"

#include <algorithm>

#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "engine/core/Screen.h"
#include "engine/render/SdlBackend.h"

namespace engine {

// Everything SDL hands out that must be given back. A null renderer means not open; target is set
// only when headless, and window only when not. Width and height hold the renderer's output size
// once Open has succeeded, and are at least 1.
struct Window::Impl {
    bool headless = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;  // headless only
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    // Whether the left button is held; pointer moves are passed on only while it is.
    bool pointerDown = false;
    bool drawnOver = true;
    bool softwareWindow = false;  // the software renderer drawing into the window's own pixels
    bool textInput = false;

    // Makes the surface first, since the software renderer draws straight into it. On failure both
    // pointers are null again, so isOpen() is false and a later attempt starts afresh.
    bool MakeOffscreen(int w, int h) {
        target = SdlBackend::NewSurface(w, h);
        if (!target) return false;
        renderer = SDL_CreateSoftwareRenderer(target);
        if (!renderer) {
            spdlog::error("render: no software renderer: {}", SDL_GetError());
            SDL_FreeSurface(target);
            target = nullptr;
            return false;
        }
        width = w;
        height = h;
        drawnOver = true;
        return true;
    }
    // Withdraws the renderer from SdlBackend only if it is the one registered there, so another
    // window's renderer stays in place. The renderer goes before the surface it draws into.
    void DestroyRenderer() {
        if (renderer) {
            if (SdlBackend::renderer() == renderer) SdlBackend::SetRenderer(nullptr);
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        if (target) {
            SDL_FreeSurface(target);
            target = nullptr;
        }
    }
    // For a window the size comes from the renderer, in pixels, because with
    // SDL_WINDOW_ALLOW_HIGHDPI it can be larger than the size the window was asked for. Headless
    // keeps the size MakeOffscreen stored.
    void UpdateSizeFromRenderer() {
        int w = width, h = height;
        if (renderer && !headless) SDL_GetRendererOutputSize(renderer, &w, &h);
        width = std::max(1, w);
        height = std::max(1, h);
        Screen::SetSize(width, height);
    }
};

Window::Window(Application&) : impl_(std::make_unique<Impl>()) {}

Window::~Window() { Close(); }

// Closes whatever was open first, so it can be called again. Sizes outside 1 to 16384 are clamped:
// 0 becomes 1.
bool Window::Open(const WindowOptions& options) {
    Close();
    const int w = std::clamp(options.width, 1, 16384);
    const int h = std::clamp(options.height, 1, 16384);
    impl_->headless = options.headless;
    if (options.headless) {
        if (!impl_->MakeOffscreen(w, h)) return false;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            spdlog::error("render: no video device: {}", SDL_GetError());
            return false;
        }
        // Set only after SDL_InitSubSystem succeeds, so that Close calls SDL_QuitSubSystem exactly
        // once for it.
        impl_->videoStarted = true;
        // A window larger than the display shows no more and costs memory by its size: it is made
        // as large as the display allows, keeping its proportions (so its orientation).
        int ww = w, wh = h;
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
            (w > usable.w || h > usable.h)) {
            // The tighter side decides the scale: 1000x2000 on a usable 1920x1000 gives min(1.92,
            // 0.5) = 0.5, so 500x1000. The max below keeps a very thin window from rounding down
            // to 0.
            const double k = std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
            ww = std::max(1, static_cast<int>(w * k));
            wh = std::max(1, static_cast<int>(h * k));
            spdlog::info("render: a {}x{} window does not fit the {}x{} display; it opens at {}x{}", w, h, usable.w,
                         usable.h, ww, wh);
        }
        impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!impl_->window) {
            spdlog::error("render: the window does not open: {}", SDL_GetError());
            Close();
            return false;
        }
        // The software renderer, as headless: the frame is drawn for it (only what changed, and only
        // that is copied to the screen), and it keeps clear of a graphics driver's memory, which on
        // a machine without a graphics card is a software rasterizer of its own of some 60 MB.
        // SDL_RENDER_DRIVER in the environment chooses another.
        const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
        // A variable that is set but empty counts as not set. The hint has to come before the
        // renderer, which makes the window's surface; vsync matters only in the other branch.
        if (!chosen || !*chosen) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
        } else {
            const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
        }
        // Second try: if the renderer chosen above cannot be made, the software one is asked for
        // before giving up.
        if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RendererInfo info{};
        // Asks the renderer itself what it is, since the environment or the second try may also
        // have led to the software one. Present and drawnOver depend on this answer.
        impl_->softwareWindow = impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0 &&
                                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (!impl_->renderer) {
            spdlog::error("render: no renderer for the window: {}", SDL_GetError());
            Close();
            return false;
        }
        // Only a starting value: UpdateSizeFromRenderer below replaces it with the real output
        // size, which differs if the window was scaled to the display.
        impl_->width = w;
        impl_->height = h;
        // Typed text is asked for while a text field has the focus (a phone shows its keyboard then).
        SDL_StopTextInput();
        impl_->textInput = false;
    }
    // Both ways of opening meet here. The blend mode belongs to the renderer, so Resize sets it
    // again whenever it makes a new one.
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SdlBackend::SetRenderer(impl_->renderer);
    impl_->UpdateSizeFromRenderer();
    impl_->drawnOver = true;
    spdlog::info("render: {} {}x{}", impl_->headless ? "offscreen surface" : "window", impl_->width, impl_->height);
    return true;
}

// Undoes Open in reverse order: renderer, window, then the video subsystem. Each step checks for
// what exists, so it also serves a half-finished Open and repeated calls.
void Window::Close() {
    impl_->DestroyRenderer();
    if (impl_->window) {
        SDL_DestroyWindow(impl_->window);
        impl_->window = nullptr;
    }
    if (impl_->videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        impl_->videoStarted = false;
    }
}

bool Window::isOpen() const { return impl_->renderer != nullptr; }
bool Window::headless() const { return impl_->headless; }
int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }

// Repeated calls with the same value do nothing, so it can be called every frame.
void Window::SetTextInput(bool on) {
    if (impl_->headless || !impl_->videoStarted || on == impl_->textInput) return;
    impl_->textInput = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The new size is not read here; it arrives as a size-changed event in PollEvents.
void Window::ToggleFullscreen() {
    if (!isOpen() || impl_->headless || !impl_->window) return;
    const bool on = !fullscreen();
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        spdlog::warn("render: full screen cannot be switched {}: {}", on ? "on" : "off", SDL_GetError());
}

bool Window::fullscreen() const {
    // This mask also contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
    // counts.
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Before opening, only Screen learns the size. Headless replaces surface and renderer, so the old
// picture is lost, unless the size is unchanged. If the new surface cannot be made, isOpen() turns
// false.
void Window::Resize(int w, int h) {
    w = std::clamp(w, 1, 16384);
    h = std::clamp(h, 1, 16384);
    if (!isOpen()) {
        Screen::SetSize(w, h);
        return;
    }
    if (impl_->headless) {
        if (w == impl_->width && h == impl_->height) return;
        impl_->DestroyRenderer();
        if (!impl_->MakeOffscreen(w, h)) return;
        SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
        SdlBackend::SetRenderer(impl_->renderer);
    } else {
        SDL_SetWindowSize(impl_->window, w, h);
        impl_->width = w;
        impl_->height = h;
    }
    impl_->UpdateSizeFromRenderer();
    impl_->drawnOver = true;
}

// Reading clears the flag, so ask once per frame and keep the answer: a second call may say false.
bool Window::drawnOver() {
    // Other renderers keep no frame between presents: theirs is drawn whole every time.
    const bool over = impl_->drawnOver || (!impl_->headless && !impl_->softwareWindow);
    impl_->drawnOver = false;
    return over;
}

void Window::WaitEvents(std::vector<WindowEvent>& out, int timeoutMs) {
    // With a null event SDL waits but leaves the event in the queue, so PollEvents still finds it.
    // A timeout of 0 or less only polls.
    if (!impl_->headless && impl_->videoStarted && timeoutMs > 0) SDL_WaitEventTimeout(nullptr, timeoutMs);
    PollEvents(out);
}

// Appends to out without clearing it. In the switch, break leads to the push at the bottom, while
// continue drops the event and fetches the next.
void Window::PollEvents(std::vector<WindowEvent>& out) {
    if (impl_->headless || !impl_->videoStarted) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent we;
        switch (e.type) {
            case SDL_QUIT: we.type = WindowEvent::Type::Quit; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) continue;
                impl_->pointerDown = true;
                we = {WindowEvent::Type::PointerDown, static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) continue;
                impl_->pointerDown = false;
                we = {WindowEvent::Type::PointerUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                break;
            case SDL_MOUSEMOTION:
                if (!impl_->pointerDown) continue;
                we = {WindowEvent::Type::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                break;
            case SDL_KEYDOWN:
                // Holding a key down gives one KeyDown, not a stream of them.
                if (e.key.repeat) continue;
                we.type = WindowEvent::Type::KeyDown;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE: we.key = Key::Escape; break;
                    case SDLK_AC_BACK: we.key = Key::Back; break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: we.key = Key::Enter; break;
                    case SDLK_BACKSPACE: we.key = Key::Backspace; break;
                    case SDLK_SPACE: we.key = Key::Space; break;
                    case SDLK_d: we.key = Key::D; break;
                    case SDLK_h: we.key = Key::H; break;
                    case SDLK_n: we.key = Key::N; break;
                    case SDLK_u: we.key = Key::U; break;
                    case SDLK_y: we.key = Key::Y; break;
                    case SDLK_z: we.key = Key::Z; break;
                    case SDLK_F11: we.key = Key::F11; break;
                    default: continue;
                }
                we.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                we.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                break;
            case SDL_TEXTINPUT:
                we.type = WindowEvent::Type::TextInput;
                we.text = e.text.text;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    impl_->drawnOver = true;  // shown again: drawn whole at the next frame
                    continue;
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    impl_->drawnOver = true;
                    // Must run before the event is filled in, which carries the new size; Screen
                    // is up to date too by the time the caller sees it.
                    impl_->UpdateSizeFromRenderer();
                    we.type = WindowEvent::Type::Resized;
                    we.width = impl_->width;
                    we.height = impl_->height;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    we.type = WindowEvent::Type::Background;
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    we.type = WindowEvent::Type::Foreground;
                } else {
                    continue;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: we.type = WindowEvent::Type::Background; break;
            case SDL_APP_DIDENTERFOREGROUND: we.type = WindowEvent::Type::Foreground; break;
            default: continue;
        }
        out.push_back(we);
    }
}

// Drops any clip rectangle, which stays off for later drawing, and ignores the colour's alpha. The
// old frame is gone, so the next drawnOver() returns true.
void Window::Clear(Color c) {
    if (!impl_->renderer) return;
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(impl_->renderer);
    impl_->drawnOver = true;
}

void Window::Present() {
    if (impl_->renderer && !impl_->headless) SDL_RenderPresent(impl_->renderer);
}

void Window::Present(const std::vector<SDL_Rect>& changed) {
    if (!impl_->renderer || impl_->headless) return;
    // One rectangle covering the whole window gains nothing from a partial copy. An empty list
    // also presents everything.
    const bool whole = changed.size() == 1 && changed[0].x <= 0 && changed[0].y <= 0 && changed[0].w >= impl_->width &&
                       changed[0].h >= impl_->height;
    if (!impl_->softwareWindow || changed.empty() || whole) {
        SDL_RenderPresent(impl_->renderer);
        return;
    }
    // The software renderer draws into the window's surface: copy only the changed parts of it.
    SDL_RenderFlush(impl_->renderer);
    if (SDL_UpdateWindowSurfaceRects(impl_->window, changed.data(), static_cast<int>(changed.size())) != 0)
        SDL_RenderPresent(impl_->renderer);
}

Color Window::ReadPixel(int x, int y) const {
    if (!impl_->renderer || x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return Color::Clear();
    Uint32 pixel = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(impl_->renderer, &r, SdlBackend::kFormat, &pixel, 4) != 0) return Color::Clear();
    // The format packs alpha, red, green, blue from the top byte down: 0xff336699 gives red 51/255
    // = 0.2, green 0.4, blue 0.6, alpha 1. Points outside the frame gave Color::Clear() above.
    auto ch = [&](int shift) { return static_cast<float>((pixel >> shift) & 0xff) / 255.0f; };
    return {ch(16), ch(8), ch(0), ch(24)};
}

// Reads the frame back into a surface of its own, so the picture being drawn is not altered. That
// copy is freed whether or not saving works.
bool Window::SavePng(const std::string& path) const {
    if (!impl_->renderer) {
        spdlog::error("render: no frame to save as '{}'", path);
        return false;
    }
    SDL_Surface* shot = SdlBackend::NewSurface(impl_->width, impl_->height);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SdlBackend::kFormat, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // Drawn pixels are opaque; keep the picture opaque whatever the blending left in alpha.
        for (int y = 0; y < shot->h; ++y) {
            // Rows are found by pitch, in bytes, since a surface's rows may be padded beyond width
            // × 4.
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + static_cast<ptrdiff_t>(y) * shot->pitch);
            for (int x = 0; x < shot->w; ++x) row[x] |= 0xff000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) spdlog::error("render: cannot write the screenshot '{}': {}", path, SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
