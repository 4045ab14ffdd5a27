// Text changes that localized texts go through: Unicode casing and removing colour tags.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Casing follows the Unicode case mappings one character at a time, for every alphabet
// (scripts without case pass unchanged), whatever the program's locale. Text is UTF-8; invalid
// bytes become U+FFFD.
class LocalizationText {
public:
    static std::string Lower(std::string_view text);
    static std::string Upper(std::string_view text);
    // The first letter of every word upper case, the rest left as it is ("new game" gives
    // "New Game"); an apostrophe inside a word ("don't") starts no new word.
    static std::string Title(std::string_view text);
    // The first character upper case, the rest left as it is.
    static std::string FirstUpper(std::string_view text);
    // Removes "[rrggbb]" opening tags (any six characters but line breaks), then "[-]" closing tags.
    static std::string RemoveColourTags(std::string_view text);
};

}  // namespace engine
