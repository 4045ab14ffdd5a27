/*
 * Changes UTF-8 text either by code point or by byte. The casing methods decode to UTF-32, map
 * single characters through one shared C library locale and encode again, so a multi-byte letter
 * is never cut. Removing colour tags works on the bytes directly and uses sequence lengths only to
 * count characters inside a tag.
 */
#include "engine/data/LocalizationText.h"

#include <locale.h>
#include <wctype.h>

namespace engine {

namespace {

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the sequence length; 0 marks a continuation byte or
        // another byte that cannot start a character.
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte keeps its payload bits and each following byte adds six: C3 A9 starts as 3
        // and becomes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so C3 41 gives U+FFFD and then
        // "A" instead of losing the letter.
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

// The reverse of Decode: 0xE9 becomes C3 A9 again. A replaced invalid byte comes out as the three
// bytes EF BF BD, so the result can be longer than the input.
std::string Encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The C library's Unicode case tables, independent of the program's global locale.
locale_t CaseLocale() {
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        // Where the system has no "C.UTF-8" locale, newlocale returns null and the plain "C"
        // locale takes its place. The handle is kept for the life of the program.
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return loc;
}

// One code point in, one out: a case change that needs two characters cannot be made here.
char32_t ToLowerChar(char32_t c) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), CaseLocale())); }
char32_t ToUpperChar(char32_t c) { return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), CaseLocale())); }
bool IsLetter(char32_t c) { return iswalpha_l(static_cast<wint_t>(c), CaseLocale()) != 0; }

}  // namespace

std::string LocalizationText::Lower(std::string_view text) {
    std::u32string cps = Decode(text);
    for (char32_t& c : cps) c = ToLowerChar(c);
    return Encode(cps);
}

std::string LocalizationText::Upper(std::string_view text) {
    std::u32string cps = Decode(text);
    for (char32_t& c : cps) c = ToUpperChar(c);
    return Encode(cps);
}

std::string LocalizationText::Title(std::string_view text) {
    std::u32string cps = Decode(text);
    bool wordStart = true;
    for (char32_t& c : cps) {
        if (IsLetter(c)) {
            if (wordStart) c = ToUpperChar(c);
            wordStart = false;
        } else {
            // Both the plain and the typographic apostrophe leave the word open, so "don't stop"
            // becomes "Don't Stop" and not "Don'T Stop".
            wordStart = c != U'\'' && c != U'\u2019';
        }
    }
    return Encode(cps);
}

std::string LocalizationText::FirstUpper(std::string_view text) {
    // Non-empty text decodes to at least one code point, so this check is what makes cps[0] valid
    // below.
    if (text.empty()) return {};
    std::u32string cps = Decode(text);
    cps[0] = ToUpperChar(cps[0]);
    return Encode(cps);
}

std::string LocalizationText::RemoveColourTags(std::string_view text) {
    // Opening tags first, then closing ones, each pass left to right without overlaps.
    std::string open;
    open.reserve(text.size());
    // The six are characters, not bytes: a tag holds six UTF-8 sequences (a stray byte counts as one).
    auto charLength = [&](size_t at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (at + len > text.size()) return size_t{1};
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[at + k]) >> 6) != 2) return size_t{1};
        return len;
    };
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        bool tag = text[i] == '[';
        // For "[ff0000]Hi", end moves from 1 to 7, where the "]" stands, and reading goes on at 8.
        // The six characters need not be hex digits: "[Cancel]" is removed too, while "[OK]" alone
        // stays.
        for (int k = 0; tag && k < 6; ++k) {
            tag = end < text.size() && text[end] != '\n' && text[end] != '\r';
            if (tag) end += charLength(end);
        }
        tag = tag && end < text.size() && text[end] == ']';
        if (tag) {
            i = end + 1;
        } else {
            // Only one byte is copied after a failed match, so a tag that begins inside the failed
            // stretch is still found.
            open.push_back(text[i++]);
        }
    }
    std::string out;
    out.reserve(open.size());
    // Scanning the first pass's result also catches a closing tag which that pass joined together:
    // "[[ff0000]-]" becomes "[-]" and then nothing.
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
