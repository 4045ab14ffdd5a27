/*
 * Makes and converts surfaces in the one shared pixel format and starts the font library on
 * demand.
 */
#include "engine/render/SdlBackend.h"

#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace engine {

SDL_Surface* SdlBackend::NewSurface(int width, int height) {
    // A side of zero or less becomes 1, so a request for 0x20 gives a 1x20 surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32, kFormat);
    if (!s) spdlog::error("render: cannot make a {}x{} surface: {}", width, height, SDL_GetError());
    return s;
}

SDL_Surface* SdlBackend::ToFormat(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == kFormat) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    // Freed before the result is checked: the caller's surface is gone even when nullptr comes
    // back.
    SDL_FreeSurface(surface);
    if (!converted) spdlog::error("render: cannot convert a picture: {}", SDL_GetError());
    return converted;
}

bool SdlBackend::EnsureTtf() {
    // The static runs its start once, so a failure is remembered and not retried.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        spdlog::error("render: the font library does not start: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

}  // namespace engine
