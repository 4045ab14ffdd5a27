/*
 * Keeps daily scores in memory and writes changes through to GameSaveData. Reads and writes of
 * scores go through Month, which checks the month, loads and repairs its list once and returns a
 * pointer into cachedScores, so callers work on the cached list itself. SetTodayScore changes that
 * list in place and then stores it, and raises the crown count when the day was unsolved before.
 * Awake loads the count, which is kept apart from the months and not recomputed from them.
 */
#include "daily/DataDaily.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/data/JsonRecord.h"
#include "presentation/Utils.h"
#include "settings/GameSaveData.h"

namespace VantorGame {

namespace {

bool ValidDay(int day) { return day >= 1 && day <= DataDaily::DAYS; }

}  // namespace

// A readable count of 0 or more is taken as it is and nothing is written. With no text, or with an
// unusable one, the count stays 0 and is stored at once.
void DataDaily::Awake() {
    showingMonth = 0;
    showingYear = 0;
    allTimeCrown = 0;
    const std::string text = GameSaveData::Get().Load(ALL_TIME_CROWN_KEY);
    if (!text.empty()) {
        if (std::optional<int> count = engine::FromJson<int>(text); count && *count >= 0) {
            allTimeCrown = *count;
            return;
        }
        spdlog::error("fernhollow: the stored {} is not a count ({}); it starts again at 0", ALL_TIME_CROWN_KEY, text);
    }
    StoreCrowns();
}

// The returned pointer stays valid while other months are loaded, because inserting into a
// std::map does not move its existing elements.
std::vector<int>* DataDaily::Month(int year, int month) {
    const YearMonth ym{year, month};
    if (!ym.Valid()) {
        spdlog::error("fernhollow: no daily records for month {} of {}", month, year);
        return nullptr;
    }
    const std::string key = ym.Key();
    if (auto it = cachedScores.find(key); it != cachedScores.end()) return &it->second;

    std::vector<int> scores;
    // Stays true for a new or unreadable month and is set again when a loaded list needs repair,
    // so a sound list is not written back.
    bool store = true;
    const std::string text = GameSaveData::Get().Load(key);
    if (!text.empty()) {
        if (std::optional<std::vector<int>> loaded = engine::FromJson<std::vector<int>>(text)) {
            scores = std::move(*loaded);
            store = false;
            if (scores.size() != static_cast<size_t>(DAYS)) {
                spdlog::warn("fernhollow: the stored daily records {} hold {} days instead of {}", key, scores.size(),
                             DAYS);
                store = true;
            }
            if (std::any_of(scores.begin(), scores.end(), [](int s) { return s < 0; })) {
                spdlog::warn("fernhollow: the stored daily records {} hold negative scores; they read as 0", key);
                store = true;
            }
        } else {
            spdlog::error("fernhollow: the stored daily records {} cannot be read; the month starts again as new", key);
        }
    }
    scores.resize(DAYS, 0);
    for (int& s : scores) s = std::max(s, 0);
    if (store) StoreMonth(key, scores);
    return &cachedScores.emplace(key, std::move(scores)).first->second;
}

int DataDaily::GetScore(int year, int month, int day) {
    std::vector<int>* scores = Month(year, month);
    if (!scores) return 0;
    if (!ValidDay(day)) {
        spdlog::error("fernhollow: no daily record for day {} of {}_{}", day, year, month);
        return 0;
    }
    return (*scores)[static_cast<size_t>(day - 1)];
}

int DataDaily::GetCompleteCount(int year, int month) {
    std::vector<int>* scores = Month(year, month);
    if (!scores) return 0;
    return static_cast<int>(std::count_if(scores->begin(), scores->end(), [](int s) { return s > 0; }));
}

// Ask before SetTodayScore stores the same score: afterwards the day's own entry equals score and
// the strict comparison fails. With scores 300 and 500 in the month, 501 gives true and 500 gives
// false.
bool DataDaily::TopScoreInMonth(int year, int month, int score) {
    std::vector<int>* scores = Month(year, month);
    if (!scores) return false;
    return std::all_of(scores->begin(), scores->end(), [score](int s) { return score > s; });
}

void DataDaily::SetTodayScore(int year, int month, int day, int score) {
    std::vector<int>* scores = Month(year, month);
    if (!scores) return;
    if (!ValidDay(day)) {
        spdlog::error("fernhollow: no daily record for day {} of {}_{}; the score {} is not kept", day, year, month,
                      score);
        return;
    }
    if (score <= 0) {
        // Such a score would leave the day unsolved while counting a crown for it.
        spdlog::error("fernhollow: a daily score of {} for {}-{}-{} is not kept", score, year, month, day);
        return;
    }
    int& stored = (*scores)[static_cast<size_t>(day - 1)];
    // Only the step from 0 to a positive score counts, so solving a day again changes its score
    // but not the crowns.
    if (stored == 0) {
        ++allTimeCrown;
        StoreCrowns();
    }
    stored = score;
    StoreMonth(YearMonth{year, month}.Key(), *scores);
}

void DataDaily::StoreMonth(const std::string& key, const std::vector<int>& scores) {
    const std::string text = engine::ToJson(scores);
    Utils::DebugLog(EventDefine::DebugType::DATA_ACCESS, "DataDaily save " + key + " = " + text);
    GameSaveData::Get().Save(key, text);
}

void DataDaily::StoreCrowns() { GameSaveData::Get().Save(ALL_TIME_CROWN_KEY, engine::ToJson(allTimeCrown)); }

}  // namespace VantorGame
