/*
 * Converts between UTF-8 bytes and code points. Decoding and length queries share Read(), which
 * validates one sequence and reports length 0 for a bad one; Decode() turns that into a
 * replacement character. Encode() goes the other way, joining what Append() writes for each code
 * point.
 */
#include "engine/core/Utf8.h"

#include <utility>

namespace engine {

namespace {

// The code point of the sequence starting at text[at] and its length; length 0 when ill-formed.
std::pair<char32_t, std::size_t> Read(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {0, 0};
    const auto b = static_cast<unsigned char>(text[at]);
    if (b < 0x80) return {b, 1};
    std::size_t extra = 0;
    char32_t cp = 0, least = 0;
    if ((b >> 5) == 0x6)
        extra = 1, cp = b & 0x1F, least = 0x80;
    else if ((b >> 4) == 0xE)
        extra = 2, cp = b & 0x0F, least = 0x800;
    else if ((b >> 3) == 0x1E)
        extra = 3, cp = b & 0x07, least = 0x10000;
    // No lead pattern matched (a stray continuation byte, say), or the sequence's last byte, at +
    // extra, would lie past the end.
    if (extra == 0 || at + extra >= text.size()) return {0, 0};
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    // The least value rejects overlong forms: C0 80 carries 0, which is below 0x80.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, extra + 1};
}

}  // namespace

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) { return Read(text, at).second; }

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so this reserve is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, length] = Read(text, i);
        out.push_back(length ? cp : kReplacement);
        // A bad byte still advances by one, or the loop would never end.
        i += length ? length : 1;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example, U+00E9 becomes C3 A9: the top bits give 3, the low six give 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (const char32_t cp : cps) Append(out, cp);
    return out;
}

}  // namespace engine
