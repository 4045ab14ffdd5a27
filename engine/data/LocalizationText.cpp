/*
 * Changes case and strips colour tags in UTF-8 text. The casing methods decode to code points, map
 * each one by itself and encode again, so a character never turns into two. RemoveColourTags works
 * on the bytes and copies whatever is not part of a tag unchanged.
 */
#include "engine/data/LocalizationText.h"

#include <algorithm>
#include <locale.h>
#include <wctype.h>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

// The C library's Unicode case tables, independent of the program's global locale.
locale_t CaseLocale() {
    // Made once on first use and kept for the whole run. Where "C.UTF-8" cannot be opened, the
    // plain "C" locale stands in.
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return loc;
}

char32_t ToLowerChar(char32_t c) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), CaseLocale())); }
char32_t ToUpperChar(char32_t c) { return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), CaseLocale())); }
bool IsLetter(char32_t c) { return iswalpha_l(static_cast<wint_t>(c), CaseLocale()) != 0; }

}  // namespace

std::string LocalizationText::Lower(std::string_view text) {
    std::u32string cps = Utf8::Decode(text);
    for (char32_t& c : cps) c = ToLowerChar(c);
    return Utf8::Encode(cps);
}

std::string LocalizationText::Upper(std::string_view text) {
    std::u32string cps = Utf8::Decode(text);
    for (char32_t& c : cps) c = ToUpperChar(c);
    return Utf8::Encode(cps);
}

std::string LocalizationText::Title(std::string_view text) {
    std::u32string cps = Utf8::Decode(text);
    bool wordStart = true;
    for (char32_t& c : cps) {
        if (IsLetter(c)) {
            if (wordStart) c = ToUpperChar(c);
            wordStart = false;
        } else {
            // A space, digit or other mark starts a new word, so "3d" becomes "3D"; after either
            // apostrophe the next letter stays as it is.
            wordStart = c != U'\'' && c != U'\u2019';
        }
    }
    return Utf8::Encode(cps);
}

std::string LocalizationText::FirstUpper(std::string_view text) {
    if (text.empty()) return {};
    std::u32string cps = Utf8::Decode(text);
    cps[0] = ToUpperChar(cps[0]);
    return Utf8::Encode(cps);
}

std::string LocalizationText::RemoveColourTags(std::string_view text) {
    // Opening tags first, then closing ones, each pass left to right without overlaps.
    std::string open;
    open.reserve(text.size());
    // The six are characters, not bytes: a tag holds six UTF-8 sequences (a stray byte counts as one).
    auto charLength = [&](size_t at) { return std::max<size_t>(1, Utf8::SequenceLength(text, at)); };
    // For "[ff0000]Hi", end moves from 1 to 7, finds the closing bracket there, and i jumps to 8.
    // When no tag fits, one byte is copied and the search resumes at the next, so "[[ff0000]"
    // leaves "[".
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        bool tag = text[i] == '[';
        for (int k = 0; tag && k < 6; ++k) {
            tag = end < text.size() && text[end] != '\n' && text[end] != '\r';
            if (tag) end += charLength(end);
        }
        tag = tag && end < text.size() && text[end] == ']';
        if (tag) {
            i = end + 1;
        } else {
            open.push_back(text[i++]);
        }
    }
    std::string out;
    out.reserve(open.size());
    // Running over the first pass's result also removes a closing tag which that pass joined
    // together: "[[ffffff]-]" becomes "[-]", then nothing.
    for (size_t i = 0; i < open.size();) {
        if (open.compare(i, 3, "[-]") == 0) {
            i += 3;
        } else {
            out.push_back(open[i++]);
        }
    }
    return out;
}

}  // namespace engine
