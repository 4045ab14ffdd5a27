// Internal to the render library: the SDL renderer in use and small SDL helpers (never include from the game).
#pragma once

#include <SDL2/SDL.h>

#include "engine/core/Color.h"

namespace engine {

class SdlBackend {
public:
    // The renderer textures are made on; nullptr while no window is open.
    static SDL_Renderer* renderer() { return renderer_; }
    // Changes whenever the renderer is replaced or destroyed; textures made on an older one are gone.
    static int generation() { return generation_; }
    static void SetRenderer(SDL_Renderer* renderer) {
        renderer_ = renderer;
        ++generation_;
    }
    // The one pixel format of every surface and texture we make (blits between equal formats are fastest).
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    // A surface in kFormat; nullptr on failure (logged).
    static SDL_Surface* NewSurface(int width, int height);
    // The surface converted to kFormat (the argument is freed); nullptr on failure.
    static SDL_Surface* ToFormat(SDL_Surface* surface);
    static SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
    // Marks a texture just made with a serial of its own: a later texture made at the same address
    // has another, so a frame made of new pictures is told from the one before.
    static void Made(SDL_Texture* texture) {
        if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(++serial_)));
    }
    static uint64_t SerialOf(SDL_Texture* texture) {
        return reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
    }
    // Starts the font library once; false when it cannot start.
    static bool EnsureTtf();

private:
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline int generation_ = 1;
    static inline uint64_t serial_ = 0;
};

}  // namespace engine
