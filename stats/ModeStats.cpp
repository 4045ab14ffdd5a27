/*
 * Turns one mode's figures into display text and repairs negative ones.
 */
#include "stats/ModeStats.h"

#include <cmath>
#include <cstdio>

#include "presentation/Utils.h"

namespace VantorGame {

std::string ModeStats::WinPercentage() const {
    // Also keeps the division below from a zero divisor.
    if (gamePlayed == 0 || gameWon == 0) return "0%";
    const float ratio = static_cast<float>(gameWon) / static_cast<float>(gamePlayed);
    // Four decimal places, the midpoint to the even neighbour (the default rounding mode).
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 10000.0) / 10000.0;
    char text[64];
    // Fifteen significant digits hide binary noise and drop trailing zeros: 1 of 3 gives "33.33%",
    // 1 of 2 gives "50%".
    std::snprintf(text, sizeof text, "%.15g%%", rounded * 100.0);
    return text;
}

std::string ModeStats::BestTime() const { return bestTime == 0 ? "--:--" : Utils::FormatTime(bestTime); }

// The result tells the caller whether a figure was raised to 0.
bool ModeStats::ClampNegatives() {
    bool changed = false;
    for (int* figure : {&gamePlayed, &gameWon, &winningStreak, &bestMoves, &bestScore, &bestTime, &cumulativeScore}) {
        if (*figure < 0) {
            *figure = 0;
            changed = true;
        }
    }
    return changed;
}

}  // namespace VantorGame
