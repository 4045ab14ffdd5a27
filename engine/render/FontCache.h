// Internal to the render library: open fonts by file and pixel size, with the bytes of each file read once.
#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>

namespace engine {

class FontCache {
public:
    // The fonts of a chain at a pixel size, missing files left out (each logged once).
    static const std::vector<TTF_Font*>& Chain(bool bold, int pixelSize);
    static void Clear();
};

}  // namespace engine
