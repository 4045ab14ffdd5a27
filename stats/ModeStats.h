// The lifetime results of one draw mode: games, wins, streak, best figures and cumulative score.
#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace VantorGame {

// Stored under "draw1ModelStats" or "draw3ModelStats" as one JSON object, members in this order.
// A best figure of 0 means that there is none yet. winningStreak is the current run of won games:
// a win after a win adds one, a win after a loss (or on a new record) starts at 1, a loss ends it.
struct ModeStats {
    int gamePlayed = 0;
    int gameWon = 0;
    int winningStreak = 0;
    bool lastGameResult = false;
    int bestMoves = 0;
    int bestScore = 0;
    int bestTime = 0;
    int cumulativeScore = 0;

    // "66.67%": won / played in single precision, rounded to four places (ties to even); "0%" for none.
    std::string WinPercentage() const;
    // "mm:ss" of bestTime, minutes not wrapped into hours; "--:--" when there is none.
    std::string BestTime() const;
    // Negative figures (which no counting produces) become 0; true when one was changed.
    bool ClampNegatives();
};
FH_JSON_RECORD(ModeStats, gamePlayed, gameWon, winningStreak, lastGameResult, bestMoves, bestScore, bestTime,
               cumulativeScore)

}  // namespace VantorGame
