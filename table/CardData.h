// The stored form of one card inside a pile text: suit number, rank and face.
#pragma once

#include "engine/data/JsonRecord.h"

namespace VantorGame {

struct CardData {
    int suit = 0;
    int rank = 1;
    bool flip = false;
};
FH_JSON_RECORD(CardData, suit, rank, flip)

}  // namespace VantorGame
