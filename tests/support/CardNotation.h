// A short notation for piles in tests: "H12 s3" is the queen of hearts face up, the three of spades face down.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "table/CardData.h"

namespace fhtest {

// A card is its suit letter (D, H, S, C) and rank; an upper-case letter is face up. A pile is cards
// separated by blanks, bottom first (for the stock, the next to turn first).
inline VantorGame::CardData ParseCard(const std::string& token) {
    static const std::string suits = "DHSC";
    VantorGame::CardData d;
    d.suit = static_cast<int>(suits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])))));
    d.rank = std::stoi(token.substr(1));
    d.flip = std::isupper(static_cast<unsigned char>(token[0])) != 0;
    return d;
}

inline std::vector<VantorGame::CardData> ParsePile(const std::string& text) {
    std::vector<VantorGame::CardData> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) out.push_back(ParseCard(text.substr(i, j - i)));
        i = j;
    }
    return out;
}

inline std::string CardName(const VantorGame::CardData& d) {
    static const char upper[] = "DHSC";
    static const char lower[] = "dhsc";
    return (d.flip ? upper[d.suit] : lower[d.suit]) + std::to_string(d.rank);
}

}  // namespace fhtest
