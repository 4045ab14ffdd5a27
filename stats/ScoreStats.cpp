/*
 * Keeps a list of won games and a window of consecutive days as two saved entries, with copies in
 * memory that the getters read. On creation, CheckWindow either loads both or hands over to
 * RestartWindow, which replaces both, so the list is read only once the window has proved usable.
 * SetTodayScore then puts a result into the list and, if it beats the day's figure, into the
 * window. Days are matched by comparing text, so stored dates must keep the exact form DateText
 * gives.
 */
#include "stats/ScoreStats.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "settings/GameSaveData.h"

namespace VantorGame {

namespace {

using List = std::vector<ScoreData>;

// The list stored under key: nothing for an empty entry; an unreadable one is logged, reads as
// nothing and sets unreadable.
std::optional<List> ReadList(const char* key, bool& unreadable) {
    unreadable = false;
    const std::string text = GameSaveData::Get().Load(key);
    if (text.empty()) return std::nullopt;
    std::optional<List> list = engine::FromJson<List>(text);
    if (!list) {
        unreadable = true;
        spdlog::error("fernhollow: the stored {} cannot be read; it starts again as new", key);
    }
    return list;
}

void WriteList(const char* key, const List& list) { GameSaveData::Get().Save(key, list); }

List HighestFirst(List list) {
    // The sort must be stable: equal scores keep their incoming order, newest first for the score
    // list and by date for the window.
    std::stable_sort(list.begin(), list.end(),
                     [](const ScoreData& a, const ScoreData& b) { return a.score > b.score; });
    return list;
}

}  // namespace

std::string ScoreStats::DateText(const engine::LocalDate& date) {
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

std::string ScoreStats::TodayText() { return DateText(engine::Clock::Current().LocalNow()); }

void ScoreStats::Awake() { CheckWindow(); }

void ScoreStats::CheckWindow() {
    bool unreadable = false;
    std::optional<List> window = ReadList(WINDOW_KEY, unreadable);
    if (!window) {
        RestartWindow();
        return;
    }
    if (window->size() != static_cast<size_t>(WINDOW_DAYS)) {
        spdlog::error("fernhollow: the stored {} holds {} days instead of {}; it starts again", WINDOW_KEY,
                      window->size(), WINDOW_DAYS);
        RestartWindow();
        return;
    }
    const std::string today = TodayText();
    bool found = false;
    // With a window from 2026-3-9 and today 2026-3-11, the 9th and 10th need a score above 0.
    // Today's entry matches before its score is looked at, so a day without a win yet does not end
    // the window. Past the seventh day nothing matches.
    for (const ScoreData& day : *window) {
        if (day.date == today) {
            found = true;
            break;
        }
        if (day.score <= 0) break;  // a missed day
    }
    if (!found) {
        RestartWindow();
        return;
    }
    day7Status = std::move(*window);
    std::optional<List> list = ReadList(SCORE_LIST_KEY, unreadable);
    scoreDataList = list ? std::move(*list) : List{};
    // Overwrites the damaged entry with the empty list, so the next start does not meet it again.
    if (unreadable) StoreList();
}

void ScoreStats::RestartWindow() {
    const engine::LocalDate today = engine::Clock::Current().LocalNow();
    const int64_t first = engine::Clock::DayStamp(today.year, today.month, today.day);
    day7Status.assign(WINDOW_DAYS, ScoreData{});
    // Day stamps count midnights as UTC, so adding 86,400 seconds gives the next date even where
    // local clocks change.
    for (int k = 0; k < WINDOW_DAYS; ++k)
        day7Status[static_cast<size_t>(k)].date = DateText(engine::Clock::DateOf(first + int64_t{86400} * k));
    StoreWindow();
    scoreDataList.clear();
    StoreList();
}

void ScoreStats::StoreList() const { WriteList(SCORE_LIST_KEY, scoreDataList); }

void ScoreStats::StoreWindow() const { WriteList(WINDOW_KEY, day7Status); }

void ScoreStats::SetTodayScore(int score, int moves, int time) {
    const std::string today = TodayText();
    scoreDataList.insert(scoreDataList.begin(), ScoreData{score, moves, time, today});
    StoreList();
    // No entry matches if the date has passed the window's end while the program runs; the result
    // then stays in the list alone.
    for (ScoreData& day : day7Status) {
        if (day.date == today && day.score < score) {
            day.score = score;
            StoreWindow();
            return;
        }
    }
}

List ScoreStats::GetTodayTopScore() const {
    const std::string today = TodayText();
    List out;
    for (const ScoreData& s : scoreDataList)
        if (s.date == today) out.push_back(s);
    return HighestFirst(std::move(out));
}

List ScoreStats::Get7DaysTopScore() const { return HighestFirst(day7Status); }

std::optional<ScoreData> ScoreStats::GetTodayHighScore() const {
    const std::string today = TodayText();
    for (const ScoreData& day : day7Status)
        if (day.date == today) return day;
    return std::nullopt;
}

int ScoreStats::Count7DaysWon() const {
    return static_cast<int>(
        std::count_if(day7Status.begin(), day7Status.end(), [](const ScoreData& d) { return d.score > 0; }));
}

}  // namespace VantorGame
