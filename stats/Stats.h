// The current game's score, moves and clock: the points of each recorded move, the win bonus, the JSON of a saved game.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"

namespace VantorGame {

// The clock reads whole UTC seconds from engine::Clock::Current(). While it runs the playing time
// is timeElapse + now - startTime; Pause banks the running span once. Score never goes below 0.
class Stats : public engine::Singleton<Stats> {
public:
    static constexpr const char* saveDataName = "Stats";

    // Listens to the table's history: a recorded move is scored (ScoreMove) and counted, an undo
    // counted.
    void Awake() override;
    void OnDestroy() override;

    int score = 0;
    int moves = 0;
    int timeElapse = 0;
    std::string lastFormatTime = "00:00";
    int64_t startTime = 0;  // 64-bit: whole UTC seconds outlast 2038
    bool pause = true;

    // The elapsed-time text, recomputed while the clock runs.
    const std::string& time();
    void AddMoves();
    void StartCounting();
    void Pause();
    void Reset();
    int Move2Site();
    int MoveOutSite();
    int FlipCard();
    int DrawCard();
    void MinusScore(int s);
    void SetWin();
    // The points of a recorded move, in this order: onto a foundation, off one, a turned card, from
    // the waste; the score changes at once.
    int ScoreMove(int from, int to, bool flip);
    std::string ToJsonString() const;
    void FromJsonString(const std::string& text);

    // "mm:ss", or "hh:mm:ss" from an hour on.
    static std::string FormatElapsed(int total);

private:
    static int64_t Now();
    // timeElapse plus the running span, held to the 32-bit range of the stored figures.
    int Total() const;
    bool Running() const { return startTime != 0 && !pause; }
};

}  // namespace VantorGame
