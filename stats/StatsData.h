// The stored figures of the game on the table: score, moves and banked seconds.
#pragma once

#include "engine/data/JsonRecord.h"

namespace VantorGame {

struct StatsData {
    int score = 0;
    int moves = 0;
    int timeElapse = 0;
};
FH_JSON_RECORD(StatsData, score, moves, timeElapse)

}  // namespace VantorGame
