// Deal: one deal line — seven tableau columns and, for proven deals, the stock order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/solver/DealRandom.h"
#include "tools/solver/Table.h"

namespace VantorGame::Solver {

struct Deal {
    std::array<std::vector<int>, 7> columns;  // bottom first; the last card is dealt face up
    std::vector<int> stock;                   // 24 cards, next to turn first; empty if not fixed

    // A uniformly random deal: a shuffled deck, column i gets i + 1 cards, the rest is the stock.
    static Deal Random(DealRandom& random);
    // Reads a deal line: groups separated by '|', tokens by spaces; an eighth group is the
    // stock. None when a token is not a card or a card repeats.
    static std::optional<Deal> Parse(std::string_view line);
    // The line the game reads: "3-2 |0-11 2-7 |...", with the stock as an eighth group when
    // `withStock` is true.
    std::string ToLine(bool withStock) const;
    // The table right after dealing: every column's last card face up, the stock in its order.
    Table ToTable() const;
    // The same deal with the suits renamed (a permutation of 0..3).
    Deal WithSuits(const std::array<int, 4>& suitMap) const;
};

}  // namespace VantorGame::Solver
