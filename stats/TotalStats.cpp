/*
 * Holds one lifetime record for each draw mode and saves it whenever a game is counted.
 * SetGameStats is the centre: it picks the record by mode, tells DataStatistics that a game was
 * played, updates the figures, stores them and announces a win. The IsNewBest checks compare with
 * the record as it stands, so after SetGameStats they would measure a game against itself.
 * GetTotalStats builds its result afresh from both records.
 */
#include "stats/TotalStats.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include <spdlog/spdlog.h>

#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSaveData.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

int SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits because int overflow is undefined; 2147483647 + 1 stays at
    // 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The smaller of two best figures where 0 means none.
int SmallerSet(int a, int b) {
    // A plain minimum would let an unset figure win: 0 and 95 must give 95, not 0.
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}

void Debug(const std::string& text) { Utils::DebugLog(EventDefine::DebugType::DATA_ACCESS, text); }

}  // namespace

void TotalStats::Awake() {
    draw1ModelStats = Read(DRAW1_KEY);
    draw3ModelStats = Read(DRAW3_KEY);
}

TotalStats::Stats TotalStats::Read(const char* key) {
    GameSaveData& save = GameSaveData::Get();
    const std::string text = save.Load(key);
    std::optional<Stats> loaded;
    if (!text.empty()) {
        loaded = engine::FromJson<Stats>(text);
        if (!loaded) spdlog::error("fernhollow: the stored {} cannot be read; it starts again as new", key);
    }
    if (loaded) {
        // Negative figures are corrected in memory here; the entry itself changes when the mode is
        // next stored.
        if (loaded->ClampNegatives())
            spdlog::warn("fernhollow: the stored {} held negative figures; they read as 0", key);
        return *loaded;
    }
    const Stats fresh;
    save.Save(key, fresh);
    return fresh;
}

void TotalStats::Store(int mode) const { GameSaveData::Get().Save(KeyOf(mode), Of(mode)); }

TotalStats::Stats TotalStats::GetTotalStats() const {
    const Stats& a = draw1ModelStats;
    const Stats& b = draw3ModelStats;
    Stats total;
    total.gamePlayed = SaturatingAdd(a.gamePlayed, b.gamePlayed);
    total.gameWon = SaturatingAdd(a.gameWon, b.gameWon);
    // Each mode keeps its own run, so runs of 3 and 2 combine to 3, not 5.
    total.winningStreak = std::max(a.winningStreak, b.winningStreak);
    total.lastGameResult = false;
    total.bestMoves = SmallerSet(a.bestMoves, b.bestMoves);
    total.bestScore = std::max(a.bestScore, b.bestScore);
    total.bestTime = SmallerSet(a.bestTime, b.bestTime);
    total.cumulativeScore = SaturatingAdd(a.cumulativeScore, b.cumulativeScore);
    return total;
}

bool TotalStats::IsNewBestScore(int mode, int score) const {
    // Strictly less, so equalling the best is not a new best, and neither is a score of 0 on a new
    // record.
    const bool best = Of(mode).bestScore < score;
    Debug(
        fmt::format("IsNewBestScore mode = {}, score = {}, bestScore = {}: {}", mode, score, Of(mode).bestScore, best));
    return best;
}

bool TotalStats::IsNewBestMoves(int mode, int moves) const {
    const int bestMoves = Of(mode).bestMoves;
    // With no best yet, whatever is passed counts as new, even 0.
    const bool best = bestMoves == 0 || moves < bestMoves;
    Debug(fmt::format("IsNewBestMoves mode = {}, moves = {}, bestMoves = {}: {}", mode, moves, bestMoves, best));
    return best;
}

bool TotalStats::IsNewBestTime(int mode, int time) const {
    const int bestTime = Of(mode).bestTime;
    const bool best = bestTime == 0 || time < bestTime;
    Debug(fmt::format("IsNewBestTime mode = {}, time = {}, bestTime = {}: {}", mode, time, bestTime, best));
    return best;
}

void TotalStats::SetGameStats(int mode, bool result, int score, int moves, int time) {
    Stats& s = Of(mode);
    s.gamePlayed = SaturatingAdd(s.gamePlayed, 1);
    DataStatistics::Get().StartGame();

    if (result) {
        s.gameWon = SaturatingAdd(s.gameWon, 1);
        // Reads the previous game's result, so it must run before lastGameResult is overwritten
        // below.
        s.winningStreak = s.lastGameResult ? SaturatingAdd(s.winningStreak, 1) : 1;
    } else {
        s.winningStreak = 0;
    }
    s.lastGameResult = result;

    // A loss passes 0, which must not replace a real best: with a best of 42, 0 is skipped and 38
    // is taken. With none set, storing 0 still means none. The time below follows the same rule.
    if (s.bestMoves == 0 || (moves != 0 && moves < s.bestMoves)) s.bestMoves = moves;
    if (s.bestScore == 0 || s.bestScore < score) s.bestScore = score;
    if (s.bestTime == 0 || (time != 0 && time < s.bestTime)) s.bestTime = time;
    s.cumulativeScore = SaturatingAdd(s.cumulativeScore, score);
    Store(mode);

    // Sent after the record is stored, so a listener that reads the statistics sees this game.
    if (result) {
        // The game is already counted and stored, so a listener's exception is logged here instead
        // of reaching the caller.
        try {
            Messenger::Broadcast(WINNING_STEAK);
        } catch (const std::exception& e) {
            spdlog::error("fernhollow: {} could not be sent: {}", WINNING_STEAK, e.what());
        }
    }
}

// Clears these two records only; the counts in DataStatistics stay, and no message is sent.
void TotalStats::ResetData() {
    draw1ModelStats = Stats{};
    draw3ModelStats = Stats{};
    Store(1);
    Store(3);
}

}  // namespace VantorGame
