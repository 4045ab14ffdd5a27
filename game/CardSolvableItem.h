// One card of a deal line: a "suit-rank" token with the line's suit code translated to the table's suits.
#pragma once

#include <string_view>

#include "table/CardBase.h"
#include "table/CardData.h"

namespace VantorGame {

// Line suit codes: 0 spades, 1 hearts, 2 clubs, any other number diamonds. Ranks are 1-13.
class CardSolvableItem {
public:
    CardBase::Suit suit = CardBase::Suit::Diamonds;
    int rank = 1;

    CardSolvableItem() = default;
    CardSolvableItem(CardBase::Suit s, int r) : suit(s), rank(r) {}

    // Reads a token of two decimal numbers joined by '-' ("3-12", the queen of diamonds); false,
    // with item untouched, when the token is not a card.
    static bool TryParse(std::string_view token, CardSolvableItem& item);
    static CardBase::Suit TranslateLineSuit(int code);

    // The card as a pile stores it, face down.
    CardData ToCardData() const { return CardData{static_cast<int>(suit), rank, false}; }
    bool operator==(const CardSolvableItem&) const = default;
};

}  // namespace VantorGame
