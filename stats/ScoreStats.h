// Every winning score, newest first, and the seven-day window of daily best scores.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "stats/ScoreData.h"

namespace VantorGame {

// The window holds seven consecutive dates from the day it began, each with that day's best
// winning score (0 = no win yet). It is checked once, when the instance is made: it survives only
// while every day from its start up to yesterday had a win and today lies inside it; otherwise it
// restarts from today and the score list is emptied. "Today" is the local date at each call.
// A stored list that cannot be read is logged and starts again as new (a window: restarted).
class ScoreStats : public engine::Singleton<ScoreStats> {
public:
    static constexpr const char* SCORE_LIST_KEY = "scoreDataList";
    static constexpr const char* WINDOW_KEY = "day7Status";
    static constexpr int WINDOW_DAYS = 7;

    std::vector<ScoreData> scoreDataList;
    std::vector<ScoreData> day7Status;

    void Awake() override;

    // Records a won game dated today.
    void SetTodayScore(int score, int moves, int time);
    // Today's entries of the score list, highest score first (equal scores newest first).
    std::vector<ScoreData> GetTodayTopScore() const;
    // The window's entries, highest score first (equal scores in date order).
    std::vector<ScoreData> Get7DaysTopScore() const;
    // The window's entry dated today, or none.
    std::optional<ScoreData> GetTodayHighScore() const;
    const std::vector<ScoreData>& Get7DaysStatus() const { return day7Status; }
    // Days of the window with a win.
    int Count7DaysWon() const;

    // "yyyy-M-d" of a calendar date.
    static std::string DateText(const engine::LocalDate& date);
    static std::string TodayText();

private:
    void CheckWindow();
    void RestartWindow();
    void StoreList() const;
    void StoreWindow() const;
};

}  // namespace VantorGame
