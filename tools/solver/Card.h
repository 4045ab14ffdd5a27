// Card: the solver's card numbering, colours and the "suit-rank" tokens of deal lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VantorGame::Solver {

// A card is a number 0..51: (rank - 1) * 4 + suit. Suits use the deal-line codes
// (0 spades, 1 hearts, 2 clubs, 3 diamonds), so the odd suits are the red ones.
class Card {
public:
    static constexpr int COUNT = 52;
    static constexpr int NONE = 255;

    static constexpr int Make(int suit, int rank) { return (rank - 1) * 4 + suit; }
    static constexpr int Suit(int card) { return card & 3; }
    static constexpr int Rank(int card) { return (card >> 2) + 1; }
    static constexpr bool IsRed(int card) { return (card & 1) != 0; }
    // True when `card` may lie on `below` in a tableau column.
    static constexpr bool Builds(int card, int below) {
        return Rank(card) + 1 == Rank(below) && IsRed(card) != IsRed(below);
    }

    // "suit-rank", e.g. "3-12" for the queen of diamonds.
    static std::string Token(int card);
    // Parses a token of two decimal numbers joined by '-'; none when it is not a card.
    static std::optional<int> FromToken(std::string_view token);
    // A short readable name such as "QD" or "10S", for logs.
    static std::string Name(int card);
};

}  // namespace VantorGame::Solver
