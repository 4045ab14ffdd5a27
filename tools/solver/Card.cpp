/*
 * Converts card numbers to and from text, where FromToken undoes Token and gives none for anything
 * outside the deck.
 */
#include "tools/solver/Card.h"

#include <charconv>

namespace VantorGame::Solver {

std::string Card::Token(int card) { return std::to_string(Suit(card)) + "-" + std::to_string(Rank(card)); }

std::optional<int> Card::FromToken(std::string_view token) {
    const auto dash = token.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 >= token.size()) return std::nullopt;
    // from_chars leaves the number untouched when the digits overflow, yet moves its pointer past
    // them, so the -1 survives and the range check below refuses the token.
    int suit = -1;
    int rank = -1;
    const auto* suitEnd = token.data() + dash;
    const auto* rankEnd = token.data() + token.size();
    if (std::from_chars(token.data(), suitEnd, suit).ptr != suitEnd) return std::nullopt;
    if (std::from_chars(suitEnd + 1, rankEnd, rank).ptr != rankEnd) return std::nullopt;
    if (suit < 0 || suit > 3 || rank < 1 || rank > 13) return std::nullopt;
    // "3-12" gives (12 - 1) * 4 + 3 = 47.
    return Make(suit, rank);
}

std::string Card::Name(int card) {
    static constexpr const char* RANKS[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr char SUITS[] = {'S', 'H', 'C', 'D'};
    return std::string(RANKS[Rank(card) - 1]) + SUITS[Suit(card)];
}

}  // namespace VantorGame::Solver
