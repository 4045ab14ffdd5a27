/*
 * Converts and checks the texts of a saved game: dates as month/day/year, the game type, and the
 * piles, which must together hold a full deck of 52 cards. Nothing is kept between calls. The
 * parsers answer nullopt for text they refuse, while CheckTable stops at the first problem and
 * reports a pile key and a reason.
 */
#include "game/SavedGame.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/data/JsonRecord.h"
#include "table/CardSlotData.h"

namespace VantorGame {

namespace {

bool ReadNumber(const std::string& text, size_t from, size_t to, int& out) {
    if (from >= to || to > text.size()) return false;
    // from_chars would accept a minus sign, so everything but digits is refused first; it then
    // still catches a number too large for an int.
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const auto result = std::from_chars(text.data() + from, text.data() + to, out);
    return result.ec == std::errc() && result.ptr == text.data() + to;
}

}  // namespace

std::string SavedGame::FormatDate(const engine::LocalDate& date) {
    return fmt::format("{:02}/{:02}/{:04}", date.month, date.day, date.year);
}

// Takes exactly two slashes, one or two digits each for month and day, and four for the year:
// "3/7/2024" and "03/07/2024" pass, "3/7/24" does not.
std::optional<engine::LocalDate> SavedGame::ParseDate(const std::string& text) {
    const size_t first = text.find('/');
    const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos || text.find('/', second + 1) != std::string::npos) return std::nullopt;
    int month = 0, day = 0, year = 0;
    if (first < 1 || first > 2 || second - first - 1 < 1 || second - first - 1 > 2 || text.size() - second - 1 != 4)
        return std::nullopt;
    if (!ReadNumber(text, 0, first, month) || !ReadNumber(text, first + 1, second, day) ||
        !ReadNumber(text, second + 1, text.size(), year))
        return std::nullopt;
    // The month is tested before DaysInMonth is asked, so that call only sees 1 to 12. 02/30/2024
    // is refused here.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > engine::Clock::DaysInMonth(year, month))
        return std::nullopt;
    return engine::Clock::DateOf(engine::Clock::DayStamp(year, month, day));
}

// The text must match exactly; "01" or " 1" is no game type.
std::optional<int> SavedGame::ParseGameType(const std::string& text) {
    if (text == "0") return 0;
    if (text == "1") return 1;
    return std::nullopt;
}

// badKey and why are written only when the result is false.
bool SavedGame::CheckTable(const std::vector<std::pair<std::string, std::string>>& piles, std::string& badKey,
                           std::string& why) {
    std::array<bool, 52> seen{};
    int count = 0;
    for (const auto& [key, text] : piles) {
        const auto pile = engine::FromJson<CardSlotData>(text);
        if (!pile) {
            badKey = key;
            why = "not a pile text";
            return false;
        }
        for (const CardData& card : pile->cards) {
            if (card.suit < 0 || card.suit > 3 || card.rank < 1 || card.rank > 13) {
                badKey = key;
                why = fmt::format("names suit {} rank {}, which is no card", card.suit, card.rank);
                return false;
            }
            // Gives each card its own place from 0 to 51: suit 2, rank 5 is 2 * 13 + 5 - 1 = 30.
            // The range check above keeps the index inside the array.
            bool& s = seen[static_cast<size_t>(card.suit * 13 + card.rank - 1)];
            if (s || ++count > 52) {
                badKey = key;
                why = fmt::format("names suit {} rank {} a second time", card.suit, card.rank);
                return false;
            }
            s = true;
        }
    }
    // Repeated cards have already been refused, so a wrong total means cards are missing. No
    // single pile is to blame, and the last key is reported, or an empty one when there are no
    // piles.
    if (count != 52) {
        badKey = piles.empty() ? std::string() : piles.back().first;
        why = fmt::format("the piles hold {} cards instead of 52", count);
        return false;
    }
    return true;
}

}  // namespace VantorGame
