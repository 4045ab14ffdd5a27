// TableFixture: small hand-made tables for the solver tests, written with card names ("QD",
// "10S") and foundation heights.
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "tools/solver/Card.h"
#include "tools/solver/Table.h"

namespace VantorGame::Solver::Testing {

// "QD 10S AH" -> cards; suits S H C D as in deal lines.
inline std::vector<int> Cards(const std::string& names) {
    std::vector<int> out;
    std::istringstream in(names);
    std::string name;
    while (in >> name) {
        const std::string rank = name.substr(0, name.size() - 1);
        const int suit = static_cast<int>(std::string("SHCD").find(name.back()));
        const int r = rank == "A" ? 1 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
        out.push_back(Card::Make(suit, r));
    }
    return out;
}

struct ColumnText {
    std::string down;
    std::string up;
};

// Foundations built to `heights` (spades, hearts, clubs, diamonds; pile i holds suit i), the
// given columns and waste, and every card not placed yet in the stock, lowest rank first.
inline Table Endgame(const std::array<int, 4>& heights, const std::vector<ColumnText>& columns,
                     const std::string& stockFirst = "", const std::string& waste = "") {
    Table t;
    std::array<bool, Card::COUNT> used{};
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= heights[s]; ++r) {
            t.foundations[s].push_back(Card::Make(s, r));
            used[Card::Make(s, r)] = true;
        }
    for (size_t c = 0; c < columns.size(); ++c) {
        t.down[c] = Cards(columns[c].down);
        t.up[c] = Cards(columns[c].up);
        for (int x : t.down[c]) used[x] = true;
        for (int x : t.up[c]) used[x] = true;
    }
    t.waste = Cards(waste);
    t.stock = Cards(stockFirst);
    for (int x : t.waste) used[x] = true;
    for (int x : t.stock) used[x] = true;
    for (int card = 0; card < Card::COUNT; ++card)
        if (!used[card]) t.stock.push_back(card);
    return t;
}

}  // namespace VantorGame::Solver::Testing
