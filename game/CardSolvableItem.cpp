/*
 * Turns one "suit-rank" token into a card: TryParse splits it at the first dash, ParseDecimal
 * reads both halves, and TranslateLineSuit maps the suit number.
 */
#include "game/CardSolvableItem.h"

#include <charconv>

namespace VantorGame {

namespace {

bool ParseDecimal(std::string_view text, int& out) {
    if (text.empty()) return false;
    // Without this test from_chars would take a leading minus, so "3--5" would reach the rank
    // check as -5.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

CardBase::Suit CardSolvableItem::TranslateLineSuit(int code) {
    switch (code) {
        case 0: return CardBase::Suit::Spades;
        case 1: return CardBase::Suit::Hearts;
        case 2: return CardBase::Suit::Clubs;
        default: return CardBase::Suit::Diamonds;
    }
}

bool CardSolvableItem::TryParse(std::string_view token, CardSolvableItem& item) {
    const size_t dash = token.find('-');
    if (dash == std::string_view::npos) return false;
    int code = 0, rank = 0;
    if (!ParseDecimal(token.substr(0, dash), code) || !ParseDecimal(token.substr(dash + 1), rank)) return false;
    if (rank < 1 || rank > 13) return false;
    // Assigned only after the last check, which is what leaves item untouched on failure.
    item = CardSolvableItem(TranslateLineSuit(code), rank);
    return true;
}

}  // namespace VantorGame
