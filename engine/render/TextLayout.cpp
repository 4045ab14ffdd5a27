/*
 * Turns a text into positioned lines of pixels in two stages. Build decodes the characters into
 * glyphs that carry a font slot and a colour index, groups them into tokens, packs the tokens into
 * lines and measures the result. Render then draws those lines onto a new surface, and LineText
 * reads their characters back. Lines and tokens are index ranges into the one glyph array, so they
 * hold only until the next Build. Measuring and drawing both go through the same splitting into
 * runs, which keeps the widths used for wrapping in step with what is drawn.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/render/SdlBackend.h"

namespace engine {

namespace {

// Counts decoded characters before colour tags are taken out, so tags use up the limit too; text
// past it is dropped.
constexpr size_t kMaxGlyphs = 20000;
constexpr int kMaxSurfaceSide = 4096;

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    // The ranges take in East Asian punctuation and fullwidth forms, so such a mark first becomes
    // a token of its own; Build then joins it to its neighbour where a break is not allowed.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that close (brackets, quotes, sentence ends, commas) or that continue the character before
// them (small kana, the prolonged sound mark, iteration marks): none may begin a line.
constexpr std::u32string_view kNoBreakBefore =
    U")]},.!?:;%\u2019\u201D\u2025\u2026"
    U"、。々〉》」』】〕〗〙〛〞〟゛゜ゝゞ・ーヽヾ"
    U"！％），．：；？］｝｡｣､･"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
// Opening brackets and quotes: none may end a line.
constexpr std::u32string_view kNoBreakAfter = U"([{\u2018\u201C〈《「『【〔〖〘〚〝（［｛｢";

bool NoBreakBefore(char32_t c) { return kNoBreakBefore.find(c) != std::u32string_view::npos; }
bool NoBreakAfter(char32_t c) { return kNoBreakAfter.find(c) != std::u32string_view::npos; }

// The value of a hex digit in either case, or -1 for another character; the tag parser tests the
// sign to turn a tag down.
int Hex(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

}  // namespace

// Calls run(font, color, utf8) for each longest stretch of glyphs sharing font and colour, in
// order. The string is reused between calls, so the callback must not keep a reference to it.
template <class F>
void TextLayout::ForEachRun(size_t begin, size_t end, F&& run) const {
    std::string utf8;
    size_t i = begin;
    while (i < end) {
        const uint16_t font = glyphs_[i].font;
        const uint16_t color = glyphs_[i].color;
        utf8.clear();
        while (i < end && glyphs_[i].font == font && glyphs_[i].color == color) Utf8::Append(utf8, glyphs_[i++].cp);
        run(font, color, utf8);
    }
}

// Adds up the widths of the runs; one that SDL_ttf cannot size adds nothing. Kerning counts inside
// a run, so the width of a range can differ from the sum of its pieces measured apart.
int TextLayout::MeasureRange(size_t begin, size_t end) const {
    int total = 0;
    ForEachRun(begin, end, [&](uint16_t font, uint16_t, const std::string& utf8) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(fonts_[font], utf8.c_str(), &w, &h) == 0) total += w;
    });
    return total;
}

bool TextLayout::Build(std::string_view text, const Options& options) {
    options_ = options;
    options_.pixelSize = std::clamp(options.pixelSize, 1, 512);
    glyphs_.clear();
    colors_.clear();
    lines_.clear();
    width_ = height_ = 0;
    overflowed_ = false;
    FontCache::Sized& chain = FontCache::Chain(options_.bold, options_.pixelSize);
    const int primary = chain.Primary();
    // The results were cleared above, so after a failure the layout has no lines and Render
    // returns nullptr.
    if (primary < 0) return false;

    // Glyphs with their font (the first of the chain that has the character) and colour.
    colors_.push_back(options_.color.WithAlpha(1));
    // Indices into colors_, the current colour on top. Entry 0, the base colour, is never popped,
    // so a surplus "[-]" changes nothing.
    std::vector<uint16_t> colorStack{0};
    const std::u32string cps = Utf8::Decode(text);
    const size_t n = std::min(cps.size(), kMaxGlyphs);
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = cps[i];
        if (options_.richText && cp == '[') {
            // The longest tag has eight digits, which puts its bracket at i + 9, so the search
            // stops there. For "[ff0000]" at i = 0, close is 7 and len is 6. A bracket that starts
            // no valid tag falls through and is laid out as plain text.
            size_t close = i + 1;
            while (close < n && close <= i + 9 && cps[close] != ']') ++close;
            if (close < n && cps[close] == ']') {
                const size_t len = close - i - 1;
                if (len == 1 && cps[i + 1] == '-') {
                    if (colorStack.size() > 1) colorStack.pop_back();
                    i = close;
                    continue;
                }
                if (len == 6 || len == 8) {
                    float ch[4] = {0, 0, 0, 1};
                    bool hex = true;
                    for (size_t k = 0; k < len / 2 && hex; ++k) {
                        const int hi = Hex(cps[i + 1 + 2 * k]), lo = Hex(cps[i + 2 + 2 * k]);
                        hex = hi >= 0 && lo >= 0;
                        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
                    }
                    // Glyphs store the colour index in 16 bits; the limit keeps the cast below
                    // from wrapping round.
                    if (hex && colors_.size() < 60000) {
                        colors_.push_back({ch[0], ch[1], ch[2], ch[3]});
                        colorStack.push_back(static_cast<uint16_t>(colors_.size() - 1));
                        i = close;
                        continue;
                    }
                }
            }
        }
        // Dropped so that "\r\n" counts as one line end.
        if (cp == '\r') continue;
        if (cp == '\t') cp = ' ';
        // Stays the choice when no font of the chain has the character, and for line ends, which
        // are not looked up.
        uint16_t font = static_cast<uint16_t>(primary);
        if (cp != '\n')
            for (size_t f = 0; f < chain.size(); ++f)
                if (TTF_Font* t = chain.At(f); t && TTF_GlyphIsProvided32(t, cp)) {
                    font = static_cast<uint16_t>(f);
                    break;
                }
        glyphs_.push_back({cp, font, colorStack.back()});
    }
    fonts_ = chain.opened();  // every slot a glyph uses is open

    // Vertical metrics over the fonts in use.
    std::vector<bool> used(fonts_.size(), false);
    used[static_cast<size_t>(primary)] = true;
    for (const Glyph& g : glyphs_) used[g.font] = true;
    int lineSkip = 0, fontHeight = 0;
    ascent_ = 0;
    for (size_t f = 0; f < fonts_.size(); ++f) {
        if (!used[f]) continue;
        // The largest ascent sets a baseline shared by all fonts on a line. With ascents of 20 and
        // 24 it is 24, and Render starts the smaller font's runs 4 pixels lower.
        ascent_ = std::max(ascent_, TTF_FontAscent(fonts_[f]));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(fonts_[f]));
        fontHeight = std::max(fontHeight, TTF_FontHeight(fonts_[f]));
    }
    // At least 1, because the height limit below divides by it.
    lineHeight_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(lineSkip) * options_.lineSpacing)));

    // Tokens: words, single spaces, line ends; characters of unspaced scripts stand alone.
    std::vector<Token> tokens;
    for (size_t i = 0; i < glyphs_.size();) {
        const char32_t cp = glyphs_[i].cp;
        if (cp == '\n') {
            tokens.push_back({i, i + 1, 0, Token::Newline});
            ++i;
        } else if (cp == ' ') {
            tokens.push_back({i, i + 1, 0, Token::Space});
            ++i;
        } else if (BreaksAnywhere(cp)) {
            tokens.push_back({i, i + 1, 0, Token::Word});
            ++i;
        } else {
            size_t j = i;
            while (j < glyphs_.size() && glyphs_[j].cp != '\n' && glyphs_[j].cp != ' ' &&
                   !BreaksAnywhere(glyphs_[j].cp))
                ++j;
            tokens.push_back({i, j, 0, Token::Word});
            i = j;
        }
    }
    // Where two words touch (unspaced scripts, or punctuation after them), a closing mark stays with
    // what it closes and an opening mark with what it opens: neither may be alone at a line's edge.
    std::vector<Token> joined;
    joined.reserve(tokens.size());
    for (const Token& t : tokens) {
        if (!joined.empty()) {
            Token& last = joined.back();
            // Looks at the last character of the token joined so far, so an opening bracket, a
            // character and a closing bracket end up as one unbreakable word.
            if (t.kind == Token::Word && last.kind == Token::Word && last.end == t.begin &&
                (NoBreakBefore(glyphs_[t.begin].cp) || NoBreakAfter(glyphs_[last.end - 1].cp))) {
                last.end = t.end;
                continue;
            }
        }
        joined.push_back(t);
    }
    tokens.swap(joined);
    // Measured only after joining, since joining changes the ranges.
    for (Token& t : tokens)
        if (t.kind != Token::Newline) t.width = MeasureRange(t.begin, t.end);

    // Lines, greedily; forcedBreak (a token index) starts a new line there when one is open.
    const bool wrap = options_.wrapWidth >= 0;
    const int maxW = std::max(1, options_.wrapWidth);
    // Stands both for "no line open" and for "no forced break"; no token or glyph index reaches
    // it.
    constexpr size_t none = std::numeric_limits<size_t>::max();
    struct LineWords {
        size_t words = 0;      // word tokens on the line
        size_t lastWord = 0;   // token index of the last one
        bool wrapped = false;  // begun by wrapping, not by a line end
    };
    std::vector<LineWords> lineWords;
    auto layLines = [&](size_t forcedBreak) {
        lines_.clear();
        lineWords.clear();
        size_t lineBegin = none, lineEnd = 0;
        int lineW = 0, spaceW = 0;
        bool wrappedStart = false;
        LineWords current;
        // Pending space width is thrown away here, which keeps trailing spaces out of the line.
        // With no line open it records an empty line at end.
        auto finish = [&](size_t end) {
            lines_.push_back({lineBegin == none ? end : lineBegin, end, 0});
            lineWords.push_back(current);
            current = LineWords{};
            lineBegin = none;
            lineW = spaceW = 0;
        };
        auto place = [&](size_t begin, size_t end, int w) {
            if (lineBegin == none) lineBegin = begin;
            lineW += spaceW + w;
            spaceW = 0;
            lineEnd = end;
        };
        bool endsWithNewline = false;
        for (size_t k = 0; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            endsWithNewline = t.kind == Token::Newline;
            switch (t.kind) {
                case Token::Newline:
                    finish(lineBegin == none ? t.begin : lineEnd);
                    wrappedStart = false;
                    break;
                case Token::Space:
                    // Spaces after a word wait in spaceW until another word follows on the same
                    // line; a space that opens a line is placed at once and so indents it.
                    if (lineBegin != none)
                        spaceW += t.width;
                    else if (!wrappedStart)
                        place(t.begin, t.end, t.width);
                    break;
                case Token::Word:
                    // With maxW 100, a line of 60, a space of 5 and a word of 40 make 105, so the
                    // word starts a new line and the space is dropped.
                    if (wrap && lineBegin != none && (lineW + spaceW + t.width > maxW || k == forcedBreak)) {
                        finish(lineEnd);
                        wrappedStart = true;
                        current.wrapped = true;
                    }
                    // Broken glyph by glyph. A break needs an open line, so a glyph wider than
                    // maxW still gets a line to itself.
                    if (wrap && t.width > maxW) {
                        overflowed_ = true;
                        for (size_t g = t.begin; g < t.end; ++g) {
                            const int gw = MeasureRange(g, g + 1);
                            if (lineBegin != none && lineW + spaceW + gw > maxW) finish(lineEnd);
                            place(g, g + 1, gw);
                        }
                    } else {
                        place(t.begin, t.end, t.width);
                    }
                    ++current.words;
                    current.lastWord = k;
                    wrappedStart = false;
                    break;
            }
        }
        // A text ending in a line end gets an empty last line: "a\n" has two. That line has no
        // lineWords entry, so the sizes differ and the lone-word step below is skipped.
        if (lineBegin != none)
            finish(lineEnd);
        else if (endsWithNewline)
            lines_.push_back({glyphs_.size(), glyphs_.size(), 0});
    };
    layLines(none);
    // A last line of one word, wrapped there, takes the word before it along when both fit: the
    // lines stay as many, and the last no longer holds a lone word.
    if (wrap && !overflowed_ && lineWords.size() >= 2 && lineWords.size() == lines_.size()) {
        const LineWords& last = lineWords.back();
        const LineWords& before = lineWords[lineWords.size() - 2];
        if (last.wrapped && last.words == 1 && before.words >= 2) {
            // Copied out because layLines clears lineWords, which last and before refer to. The
            // line before has at least two words, so it is not left empty.
            const size_t moved = before.lastWord;
            const int w = MeasureRange(tokens[moved].begin, tokens[last.lastWord].end);
            if (w <= maxW) layLines(moved);
        }
    }

    if (options_.maxHeight >= 0) {
        // The first line needs fontHeight and each further one lineHeight_. With maxHeight 70,
        // lineHeight_ 30 and fontHeight 26 this is 74 / 30 = 2 lines, 56 pixels high; a third
        // would need 86.
        const size_t fit =
            static_cast<size_t>(std::max(0, (options_.maxHeight + lineHeight_ - fontHeight) / lineHeight_));
        const size_t keep = options_.maxHeight >= fontHeight ? std::max<size_t>(1, fit) : 0;
        if (keep < lines_.size()) {
            lines_.resize(keep);
            overflowed_ = true;
        }
    }
    for (Line& l : lines_) {
        // The whole line is measured again because the token sums used for wrapping miss kerning
        // across tokens. Dropped lines no longer count towards width_.
        l.width = MeasureRange(l.begin, l.end);
        width_ = std::max(width_, l.width);
    }
    height_ = lines_.empty() ? 0 : static_cast<int>(lines_.size() - 1) * lineHeight_ + fontHeight;
    return true;
}

std::string TextLayout::LineText(int line) const {
    std::string out;
    if (line < 0 || line >= lineCount()) return out;
    for (size_t g = lines_[line].begin; g < lines_[line].end; ++g) Utf8::Append(out, glyphs_[g].cp);
    return out;
}

// Uses the font pointers kept by Build, so those fonts must still be open. A text of nothing but
// line ends has height but no width, and gives nullptr too.
SDL_Surface* TextLayout::Render() const {
    if (width_ <= 0 || height_ <= 0) return nullptr;
    SDL_Surface* out = SdlBackend::NewSurface(std::min(width_, kMaxSurfaceSide), std::min(height_, kMaxSurfaceSide));
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        // Aligned within the full width_, even when the surface was cut to the side limit. A line
        // of 120 in a block of 200 with alignX 0.5 starts at 40.
        int x = static_cast<int>(std::lround(static_cast<float>(width_ - l.width) * options_.alignX));
        const int y = static_cast<int>(i) * lineHeight_;
        if (y >= out->h) break;
        ForEachRun(l.begin, l.end, [&](uint16_t font, uint16_t color, const std::string& utf8) {
            Color c = colors_[color];
            c.a = std::clamp(c.a, 0.0f, 1.0f);
            SDL_Surface* run = TTF_RenderUTF8_Blended(fonts_[font], utf8.c_str(), SdlBackend::ToSdl(c));
            if (!run) return;
            // Copies the run's pixels with their alpha as they are; blending them onto the
            // transparent surface would darken the soft edges.
            SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y + ascent_ - TTF_FontAscent(fonts_[font]), run->w, run->h};
            SDL_BlitSurface(run, nullptr, out, &dst);
            // Advances by the run's own width, since the blit overwrites dst with the clipped
            // rectangle.
            x += run->w;
            SDL_FreeSurface(run);
        });
    }
    return out;
}

}  // namespace engine
