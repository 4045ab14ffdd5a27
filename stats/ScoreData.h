// One dated result: score, moves and seconds of a won game, or a day's best in the seven-day window.
#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace VantorGame {

// date is the local calendar date as "yyyy-M-d" (no leading zeros: "2026-3-9").
struct ScoreData {
    int score = 0;
    int moves = 0;
    int time = 0;
    std::string date;
};
FH_JSON_RECORD(ScoreData, score, moves, time, date)

}  // namespace VantorGame
