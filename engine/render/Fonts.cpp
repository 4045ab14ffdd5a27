/*
 * Holds the font folder and the two file chains, and answers whether a chain can draw a character.
 * Cached fonts keep full paths, so changing either setting closes them.
 */
#include "engine/render/Fonts.h"

#include <SDL2/SDL.h>

#include "engine/render/FontCache.h"

namespace engine {

namespace {
std::string& Folder() {
    static std::string folder = [] {
        std::string base;
        // SDL hands over ownership of the string, hence the free. On null, the folder becomes
        // relative to the working directory.
        if (char* p = SDL_GetBasePath()) {
            base = p;
            SDL_free(p);
        }
        return base + "assets/Fonts";
    }();
    return folder;
}
std::vector<std::string>& Chain(bool bold) {
    static std::vector<std::string> regular{"DejaVuSans.ttf", "DroidSansFallbackFull.ttf", "NanumGothic.ttf"};
    static std::vector<std::string> heavy{"DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf",
                                          "NanumGothicBold.ttf"};
    return bold ? heavy : regular;
}
}  // namespace

void Fonts::SetFolder(std::string folder) {
    if (folder != Folder()) FontCache::Clear();
    Folder() = std::move(folder);
}

const std::string& Fonts::folder() { return Folder(); }

void Fonts::SetChain(bool bold, std::vector<std::string> files) {
    FontCache::Clear();
    Chain(bold) = std::move(files);
}

const std::vector<std::string>& Fonts::chain(bool bold) { return Chain(bold); }

bool Fonts::HasGlyph(char32_t character, bool bold) {
    // Takes a place among the cached sizes, so it may close the least recently used one. A
    // character missing from the early fonts opens the later ones too.
    FontCache::Sized& fonts = FontCache::Chain(bold, 16);
    for (size_t i = 0; i < fonts.size(); ++i)
        if (TTF_Font* font = fonts.At(i); font && TTF_GlyphIsProvided32(font, character)) return true;
    return false;
}

void Fonts::ClearCache() { FontCache::Clear(); }

}  // namespace engine
