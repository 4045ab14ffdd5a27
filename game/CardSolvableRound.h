// One chosen deal: its identifier and kind, the cards of each tableau column and, for proven deals, the stock's order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/CardSolvableItem.h"
#include "table/DealRound.h"

namespace VantorGame {

// A deal line holds groups separated by '|', card tokens within a group separated by spaces;
// group i (0-6) is column 7 + i, bottom card first. An eighth group, when present, is the stock:
// its 24 cards with the next card to turn first. Lines without it leave the stock to a shuffle.
// A token that is not a card is skipped (logged); a stock group that does not complete the deck
// with the seven columns is dropped (logged), so that deal gets a shuffled stock.
class CardSolvableRound {
public:
    enum class RoundType : int32_t { normal = 0, daily = 1, Random = 2 };
    static constexpr int STOCK_COUNT = 24;

    std::string roundId;  // "n", "d" or "r" followed by the identifier
    int id = 0;
    RoundType roundType = RoundType::normal;
    // One list per column group, in line order (empty groups included; always seven). The deal
    // consumes it.
    std::vector<std::vector<CardSolvableItem>> cardList;
    // The stock, next card to turn first; empty when the line does not fix it.
    std::vector<CardSolvableItem> stockOrder;

    CardSolvableRound(std::string_view line, int id, RoundType type);

    bool HasStockOrder() const { return !stockOrder.empty(); }
    // The columns as the table's deal takes them.
    DealRound ToDealRound() const;

    static const char* Prefix(RoundType type);
};

}  // namespace VantorGame
