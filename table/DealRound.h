// The cards a deal gives each column and, for proven deals, the stock's order, as the deal lists name them.
#pragma once

#include <vector>

#include "table/CardData.h"

namespace VantorGame {

// cardList[i] is the group of column 7 + i, first entry dealt first (bottom card). stockOrder, when
// not empty, is the stock's order after the deal, the next card to turn first; empty leaves the
// stock in the order of the cards the deal was given.
struct DealRound {
    std::vector<std::vector<CardData>> cardList;
    std::vector<CardData> stockOrder;
};

}  // namespace VantorGame
