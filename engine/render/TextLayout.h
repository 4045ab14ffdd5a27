// Internal to the render library: breaks a text into lines with font fallback and colour tags, and draws it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Color.h"

namespace engine {

class TextLayout {
public:
    struct Options {
        int pixelSize = 16;
        bool bold = false;
        float lineSpacing = 1;
        float alignX = 0;      // 0 left, 0.5 centre, 1 right: lines inside the block
        int wrapWidth = -1;    // pixels; negative: no wrapping
        int maxHeight = -1;    // pixels; lines below it are dropped; negative: keep all
        bool richText = true;  // "[rrggbb]" … "[-]" colour tags
        Color color = Color::White();
    };

    // Lays the text out; false when no font can be opened.
    bool Build(std::string_view text, const Options& options);
    int width() const { return width_; }
    int height() const { return height_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The characters of a laid-out line (0 is the first), colour tags left out.
    std::string LineText(int line) const;
    // A word wider than the wrap width had to be broken, or lines were dropped.
    bool overflowed() const { return overflowed_; }
    // The laid-out text as a new surface (caller frees); nullptr for an empty text.
    SDL_Surface* Render() const;

private:
    struct Glyph {
        char32_t cp;
        uint16_t font;
        uint16_t color;
    };
    struct Token {
        size_t begin;
        size_t end;
        int width;
        enum Kind { Word, Space, Newline } kind;
    };
    struct Line {
        size_t begin;  // glyph range, trailing spaces excluded
        size_t end;
        int width = 0;
    };

    int MeasureRange(size_t begin, size_t end) const;
    template <class F>
    void ForEachRun(size_t begin, size_t end, F&& run) const;

    Options options_;
    std::vector<TTF_Font*> fonts_;
    std::vector<Glyph> glyphs_;
    std::vector<Color> colors_;
    std::vector<Line> lines_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool overflowed_ = false;
};

}  // namespace engine
