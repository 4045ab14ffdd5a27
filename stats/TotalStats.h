// The lifetime statistics of both draw modes, their combined totals and the best-result checks.
#pragma once

#include "engine/core/Singleton.h"
#include "stats/ModeStats.h"

namespace VantorGame {

// Made on first access: reads "draw1ModelStats" and "draw3ModelStats". An empty entry gives a new
// record, stored at once; an entry that is not a record is logged and replaced by a new one the
// same way, so a damaged store never stops the game. Every change is written through at once.
// A mode of 1 selects draw one, any other value draw three. Sums saturate at the 32-bit limit.
class TotalStats : public engine::Singleton<TotalStats> {
public:
    using Stats = ModeStats;

    static constexpr const char* DRAW1_KEY = "draw1ModelStats";
    static constexpr const char* DRAW3_KEY = "draw3ModelStats";
    // Goal message sent for every counted win.
    static constexpr const char* WINNING_STEAK = "WinningSteak";

    Stats draw1ModelStats;
    Stats draw3ModelStats;

    void Awake() override;

    const Stats& GetDraw1Stats() const { return draw1ModelStats; }
    const Stats& GetDraw3Stats() const { return draw3ModelStats; }
    // Both modes combined (not stored): sums of games, wins and score, the larger streak and best
    // score, the smaller best moves and time of those that are set.
    Stats GetTotalStats() const;

    // Read-only checks made before a won game is counted.
    bool IsNewBestScore(int mode, int score) const;
    bool IsNewBestMoves(int mode, int moves) const;
    bool IsNewBestTime(int mode, int time) const;

    // Counts one game of the mode (a loss passes 0 for score, moves and time) and stores it;
    // tells the progress record and, for a win, sends WINNING_STEAK.
    void SetGameStats(int mode, bool result, int score, int moves, int time);
    // Both modes start again from new records.
    void ResetData();

private:
    Stats& Of(int mode) { return mode == 1 ? draw1ModelStats : draw3ModelStats; }
    const Stats& Of(int mode) const { return mode == 1 ? draw1ModelStats : draw3ModelStats; }
    static const char* KeyOf(int mode) { return mode == 1 ? DRAW1_KEY : DRAW3_KEY; }
    static Stats Read(const char* key);
    void Store(int mode) const;
};

}  // namespace VantorGame
