// The cards a deal gives each column, as the deal lists name them; the deal-set issue fills it from its lists.
#pragma once

#include <vector>

#include "table/CardData.h"

namespace VantorGame {

// cardList[i] is the group of column 7 + i, first entry dealt first (bottom card).
struct DealRound {
    std::vector<std::vector<CardData>> cardList;
};

}  // namespace VantorGame
