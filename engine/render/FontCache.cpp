/*
 * Keeps the fonts of each requested weight and pixel size open in one process-wide list, most
 * recently used first. Chain looks for a match and moves it to the front, or opens the files Fonts
 * names and stores them as a new set, closing the oldest sets beyond the limit. The vector it
 * returns lives inside the list, so the reference and its fonts last only until that set is
 * evicted or Clear runs.
 */
#include "engine/render/FontCache.h"

#include <list>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/render/Fonts.h"
#include "engine/render/SdlBackend.h"

namespace engine {

namespace {

constexpr size_t kMaxOpenSizes = 24;

struct State {
    // Full paths that failed to open. CloseAll leaves them, so Clear does not make a failed file
    // be tried again.
    std::set<std::string> missing;
    struct Sized {
        bool bold;
        int size;
        std::vector<TTF_Font*> fonts;
    };
    std::list<Sized> open;  // most recently used first

    ~State() { CloseAll(); }
    void CloseAll() {
        for (auto& s : open)
            for (TTF_Font* f : s.fonts) TTF_CloseFont(f);
        open.clear();
    }
};

State& S() {
    static State state;
    return state;
}

}  // namespace

const std::vector<TTF_Font*>& FontCache::Chain(bool bold, int pixelSize) {
    static const std::vector<TTF_Font*> none;
    if (!SdlBackend::EnsureTtf()) return none;
    State& s = S();
    for (auto it = s.open.begin(); it != s.open.end(); ++it)
        if (it->bold == bold && it->size == pixelSize) {
            // Relinks the node without copying it, so references returned earlier stay valid.
            s.open.splice(s.open.begin(), s.open, it);
            return s.open.front().fonts;
        }
    State::Sized made{bold, pixelSize, {}};
    for (const std::string& file : Fonts::chain(bold)) {
        const std::string path = Fonts::folder() + "/" + file;
        if (s.missing.count(path)) continue;
        // Opened from the file: the font library reads the parts it needs, so large fallback
        // fonts cost little memory.
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) {
            if (s.missing.insert(path).second)
                spdlog::error("render: font '{}' cannot be read: {}", path, TTF_GetError());
            continue;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        made.fonts.push_back(font);
    }
    // A set without fonts is stored too.
    s.open.push_front(std::move(made));
    while (s.open.size() > kMaxOpenSizes) {
        for (TTF_Font* f : s.open.back().fonts) TTF_CloseFont(f);
        s.open.pop_back();
    }
    return s.open.front().fonts;
}

void FontCache::Clear() { S().CloseAll(); }

}  // namespace engine
