/*
 * Turns collected stars into medal levels by means of a table read at Init. Load filters the rows,
 * Init brings the stored level and stars into the table's range, and from then on AddStars reads
 * the record, lets Plan work out the bar steps and the final state, and stages the result. Plan
 * itself writes nothing, so it can also serve as a preview.
 */
#include "goals/ExpManager.h"

#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/data/CsvReader.h"
#include "engine/storage/Resources.h"
#include "settings/GameSaveData.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

void ExpManager::Awake() { rows_.clear(); }

void ExpManager::Init() {
    const auto text = engine::Resources::LoadText(kTable);
    if (!text)
        spdlog::error("fernhollow: experience table {} is missing; no medal is shown", kTable);
    else
        Load(*text);
    DataStatistics& stats = DataStatistics::Get();
    const int top = TopLevel();
    // Without a level 1 there is no range to clamp to, so the stored record is left untouched.
    if (top < 1) return;
    const int lv = stats.GetMissionLevel();
    const int stars = stats.GetMissionExp();
    // Only the level has an upper limit here: with levels 1 to 5, a stored level 9 becomes 5, but
    // its stars are merely raised to 0 if negative. Plan copes with stars above the need.
    if (lv < 1 || lv > top || stars < 0) {
        const int fixedLv = std::clamp(lv, 1, top);
        const int fixedStars = std::max(0, stars);
        spdlog::warn(
            "fernhollow: the stored medal level {} with {} stars is outside the table (levels 1..{}); {} with {} is "
            "used",
            lv, stars, top, fixedLv, fixedStars);
        stats.SetMissionLevel(fixedLv);
        stats.SetMissionExp(fixedStars);
    }
}

void ExpManager::Load(const std::string& text) {
    engine::CsvFields<ExpObjectCsv> fields;
    fields.Add("id", &ExpObjectCsv::id)
        .Add("level", &ExpObjectCsv::level)
        .Add("expValue", &ExpObjectCsv::expValue)
        .Add("medal", &ExpObjectCsv::medal);
    rows_.clear();
    std::set<int> levels;
    for (const ExpObjectCsv& row : engine::CsvReader::Read(text, fields, {.strict = true, .source = kTable})) {
        // Tested before the level is entered in the set, so a skipped row does not claim its level
        // and a later valid row for it is still taken.
        if (row.expValue < 1) {
            spdlog::warn("fernhollow: {} level {} needs {} stars; the row is skipped", kTable, row.level, row.expValue);
            continue;
        }
        if (!levels.insert(row.level).second) {
            spdlog::warn("fernhollow: {} repeats level {}; the later row is skipped", kTable, row.level);
            continue;
        }
        rows_.push_back(row);
    }
    // With levels 1, 2 and 4, TopLevel stops at 2 while MaxLevel is 4, and level 3 is reported as
    // missing.
    if (const int top = TopLevel(); top < MaxLevel())
        spdlog::error("fernhollow: {} has no level {}; the levels above {} cannot be reached", kTable, top + 1, top);
}

const ExpObjectCsv* ExpManager::GetExpData(int level) const {
    for (const ExpObjectCsv& row : rows_)
        if (row.level == level) return &row;
    return nullptr;
}

int ExpManager::MaxLevel() const {
    int top = 0;
    for (const ExpObjectCsv& row : rows_) top = std::max(top, row.level);
    return top;
}

int ExpManager::TopLevel() const {
    int level = 0;
    while (GetExpData(level + 1)) ++level;
    return level;
}

// Spends the stars level by level, one Step for each bar touched. If level 1 needs 10 and level 2,
// the highest, needs 20, then Plan(1, 5, 12) gives steps 5 to 10 and 0 to 7 and ends at level 2
// with 7 stars. Plan(1, 5, 40) carries 35 into level 2 and stops at 20. An unknown level or a
// value of 0 or less returns the input with no steps.
ExpManager::Gain ExpManager::Plan(int level, int stars, int value) const {
    Gain gain{{}, level, stars};
    const ExpObjectCsv* row = GetExpData(level);
    if (!row || value <= 0) return gain;
    int s = stars + value;
    for (;;) {
        const ExpObjectCsv* next = GetExpData(gain.level + 1);
        // The start is capped at the need because the record may hold more stars than that, for
        // example 30 against a need of 20.
        Step step{gain.level, row->medal, row->expValue, std::min(gain.stars, row->expValue), 0};
        if (s < row->expValue) {
            step.to = s;
            gain.steps.push_back(step);
            gain.stars = s;
            return gain;
        }
        step.to = row->expValue;
        gain.steps.push_back(step);
        if (!next) {
            // The highest level: a fresh fill keeps the record; stars carried up to it stop at its need.
            if (gain.level != level) gain.stars = std::min(s, row->expValue);
            return gain;
        }
        s -= row->expValue;
        ++gain.level;
        gain.stars = 0;
        row = next;
    }
}

ExpManager::Gain ExpManager::AddStars(int value, bool commit) {
    DataStatistics& stats = DataStatistics::Get();
    const Gain gain = Plan(stats.GetMissionLevel(), stats.GetMissionExp(), value);
    // A full bar at the highest level changes nothing, and then neither the stage nor the commit
    // takes place, even with commit true.
    if (gain.level != stats.GetMissionLevel() || gain.stars != stats.GetMissionExp()) {
        stats.StageMissionLevelExp(gain.level, gain.stars);
        if (commit) GameSaveData::Get().Commit();
    }
    return gain;
}

}  // namespace VantorGame
