// The stored form of a pile: its index and its cards, bottom first (for the stock, the next to turn first).
#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "table/CardData.h"

namespace VantorGame {

struct CardSlotData {
    int anchorIndex = 0;
    std::vector<CardData> cards;
};
FH_JSON_RECORD(CardSlotData, anchorIndex, cards)

}  // namespace VantorGame
