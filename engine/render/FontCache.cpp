/*
 * Opens fonts slot by slot as they are asked for and keeps them in one shared list, ordered by
 * last use. Chain finds or makes the entry for a weight and pixel size, and At opens its files. A
 * reference from Chain lasts until Clear or until its entry drops off the end of the list.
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
    // Paths that failed to open, shared by all sizes; CloseAll keeps them, so a failure is logged
    // once and not retried.
    std::set<std::string> missing;
    std::list<FontCache::Sized> open;  // most recently used first

    ~State() { CloseAll(); }
    // Leaves the closed pointers in the entry, so the caller must discard it.
    static void Close(FontCache::Sized& s) {
        for (TTF_Font* f : s.opened())
            if (f) TTF_CloseFont(f);
    }
    void CloseAll() {
        for (auto& s : open) Close(s);
        open.clear();
    }
};

State& S() {
    static State state;
    return state;
}

}  // namespace

TTF_Font* FontCache::Sized::At(size_t slot) {
    if (slot >= slots_.size()) return nullptr;
    if (tried_[slot]) return fonts_[slot];
    // Set before the attempt, so a failed slot returns null from then on without touching the file
    // again.
    tried_[slot] = true;
    State& s = S();
    const std::string& path = slots_[slot];
    if (s.missing.count(path) || !SdlBackend::EnsureTtf()) return nullptr;
    // Opened from the file: the font library reads the parts it needs.
    TTF_Font* font = TTF_OpenFont(path.c_str(), size_);
    if (!font) {
        if (s.missing.insert(path).second) spdlog::error("render: font '{}' cannot be read: {}", path, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[slot] = font;
    return font;
}

int FontCache::Sized::Primary() {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (At(i)) return static_cast<int>(i);
    return -1;
}

FontCache::Sized& FontCache::Chain(bool bold, int pixelSize) {
    State& s = S();
    for (auto it = s.open.begin(); it != s.open.end(); ++it)
        if (it->bold_ == bold && it->size_ == pixelSize) {
            // Splicing moves the node without copying it, so references to the entry stay valid.
            s.open.splice(s.open.begin(), s.open, it);
            return s.open.front();
        }
    Sized made;
    made.bold_ = bold;
    made.size_ = pixelSize;
    for (const std::string& file : Fonts::chain(bold)) made.slots_.push_back(Fonts::folder() + "/" + file);
    made.fonts_.assign(made.slots_.size(), nullptr);
    made.tried_.assign(made.slots_.size(), false);
    s.open.push_front(std::move(made));
    // The entry just made is at the front, so the one closed is the least recently used.
    while (s.open.size() > kMaxOpenSizes) {
        State::Close(s.open.back());
        s.open.pop_back();
    }
    return s.open.front();
}

void FontCache::Clear() { S().CloseAll(); }

}  // namespace engine
