/*
 * Checks whether a description is a complete, legal table and whether it is finished. Problem
 * walks foundations, columns, stock and waste in that order, counts the cards as it goes and
 * returns the text of the first breach it meets. IsWon looks only at pile sizes, so its answer
 * means something only for a table that Problem accepts.
 */
#include "tools/solver/Table.h"

#include "tools/solver/Card.h"

namespace VantorGame::Solver {

std::string Table::Problem() const {
    std::array<bool, Card::COUNT> seen{};
    int count = 0;
    auto add = [&](int card) -> bool {
        // The range test comes first because it guards the index into seen.
        if (card < 0 || card >= Card::COUNT || seen[card]) return false;
        seen[card] = true;
        ++count;
        return true;
    };
    for (int f = 0; f < 4; ++f) {
        const auto& pile = foundations[f];
        for (size_t i = 0; i < pile.size(); ++i) {
            if (!add(pile[i])) return "foundation " + std::to_string(f) + ": repeated or bad card";
            // Index 0 must hold rank 1, index 3 rank 4.
            if (Card::Rank(pile[i]) != static_cast<int>(i) + 1 || Card::Suit(pile[i]) != Card::Suit(pile[0]))
                return "foundation " + std::to_string(f) + " is not built up in one suit";
        }
    }
    for (int c = 0; c < 7; ++c) {
        for (int card : down[c])
            if (!add(card)) return "column " + std::to_string(c) + ": repeated or bad card";
        for (size_t i = 0; i < up[c].size(); ++i) {
            if (!add(up[c][i])) return "column " + std::to_string(c) + ": repeated or bad card";
            if (i > 0 && !Card::Builds(up[c][i], up[c][i - 1]))
                return "column " + std::to_string(c) + ": face-up cards out of sequence";
        }
        if (!down[c].empty() && up[c].empty())
            return "column " + std::to_string(c) + ": face-down cards with nothing turned";
    }
    for (int card : stock)
        if (!add(card)) return "stock: repeated or bad card";
    for (int card : waste)
        if (!add(card)) return "waste: repeated or bad card";
    // Repeats were refused above, so a count of 52 means each card is present exactly once.
    if (count != Card::COUNT) return "the table holds " + std::to_string(count) + " cards, not 52";
    return {};
}

bool Table::IsWon() const {
    size_t n = 0;
    for (const auto& f : foundations) n += f.size();
    return n == Card::COUNT;
}

}  // namespace VantorGame::Solver
