// The pixels of a rectangle of a screenshot, for tests that tell what the program drew by colour.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>

namespace e2e {

// Calls see(r, g, b) for each pixel of the rectangle that lies inside the picture, row by row;
// false (and no call) when the PNG cannot be read.
template <class See>
bool ForEachPixel(const std::filesystem::path& png, int x0, int y0, int w, int h, See see) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    for (int y = y0; y < y0 + h && y < s->h; ++y)
        for (int x = x0; x < x0 + w && x < s->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            see(int{p[0]}, int{p[1]}, int{p[2]});
        }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace e2e
