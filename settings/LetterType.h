// How a localized text is cased on screen.
#pragma once

#include <utility>

#include "engine/core/EnumNames.h"

namespace VantorGame {

// Title case is a habit of English: in every other language EVERY_WORD and FIRST_LETTER only raise
// the first character of the table's text and LOWER keeps it as it is (LocalizedText::Cased).
enum class LetterType {
    EVERY_WORD = 0,    // lower case, then every word's first letter upper case
    CUSTOM = 1,        // as the table has it
    LOWER = 2,         // all lower case
    UPPER = 3,         // all upper case, in every language
    FIRST_LETTER = 4,  // lower case, then the first character upper case
};

}  // namespace VantorGame

namespace engine {
template <>
struct EnumNames<VantorGame::LetterType> {
    static constexpr std::pair<VantorGame::LetterType, const char*> values[] = {
        {VantorGame::LetterType::EVERY_WORD, "EVERY_WORD"},
        {VantorGame::LetterType::CUSTOM, "CUSTOM"},
        {VantorGame::LetterType::LOWER, "LOWER"},
        {VantorGame::LetterType::UPPER, "UPPER"},
        {VantorGame::LetterType::FIRST_LETTER, "FIRST_LETTER"}};
};
}  // namespace engine
