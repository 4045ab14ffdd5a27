// Internal to the render library: the fonts of a chain by file and pixel size, each opened when a glyph first needs it.
#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>

namespace engine {

class FontCache {
public:
    // The chain's fonts at one pixel size, slot by slot as the chain names its files. A slot is
    // opened on first use: text the first font can draw never opens the large fallback fonts.
    class Sized {
    public:
        size_t size() const { return slots_.size(); }
        // The slot's font, opened now if it was not yet; null when its file cannot be read.
        TTF_Font* At(size_t slot);
        // The first slot whose font opens (the font of characters no font has); -1 when none does.
        int Primary();
        // The slots' fonts as they stand, null where a slot was never opened or cannot be read.
        const std::vector<TTF_Font*>& opened() const { return fonts_; }

    private:
        friend class FontCache;
        bool bold_ = false;
        int size_ = 0;
        std::vector<std::string> slots_;  // file paths
        std::vector<TTF_Font*> fonts_;
        std::vector<bool> tried_;
    };

    // The chain at a pixel size (kept among the most recently used sizes).
    static Sized& Chain(bool bold, int pixelSize);
    static void Clear();
};

}  // namespace engine
