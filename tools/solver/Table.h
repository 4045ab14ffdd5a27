// Table: a plain description of a Klondike table (foundations, columns, stock and waste), the
// solver's and the tap player's starting point.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace VantorGame::Solver {

struct Table {
    // Piles as the game numbers them: 0-3 foundations, 5 waste, 6 stock, 7-13 columns.
    static constexpr int FOUNDATION = 0;
    static constexpr int WASTE = 5;
    static constexpr int STOCK = 6;
    static constexpr int COLUMN = 7;

    std::array<std::vector<int>, 4> foundations;  // bottom first (ace first)
    std::array<std::vector<int>, 7> down;         // face-down cards of each column, bottom first
    std::array<std::vector<int>, 7> up;           // face-up cards of each column, bottom first
    std::vector<int> stock;                       // the next card to turn first
    std::vector<int> waste;                       // bottom first; the last one is playable

    // Empty when the table is well formed (52 distinct cards, foundations built A up in one
    // suit, face-up runs built down in alternating colours, no face-down card without a face-up
    // card on it); otherwise what is wrong.
    std::string Problem() const;
    bool IsWon() const;
};

}  // namespace VantorGame::Solver
