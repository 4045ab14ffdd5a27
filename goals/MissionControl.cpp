/*
 * Loads the goal table and decides when the player moves on to another goal code. LoadMissions
 * runs the two in that order, because AdvanceCode compares the stored code with maxCode_, which
 * Load works out. Lookups by id go through index_, and Groups gathers the goals of one code by
 * difficulty; both hand out pointers into rows_, which hold only until the next Load or Awake.
 */
#include "goals/MissionControl.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/data/CsvReader.h"
#include "engine/storage/Resources.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

// Difficulties 1 and 2 have their own groups; any other value, 0 or negative included, lands in
// the third.
int GroupOf(const Mission& m) { return m.difficulty == 1 ? 0 : m.difficulty == 2 ? 1 : 2; }

}  // namespace

void MissionControl::Awake() {
    rows_.clear();
    index_.clear();
    maxCode_ = 0;
}

void MissionControl::LoadMissions() {
    const auto text = engine::Resources::LoadText(kTable);
    if (!text)
        spdlog::error("fernhollow: goal table {} is missing; no goals are allotted", kTable);
    else
        Load(*text);
    AdvanceCode();
}

void MissionControl::Load(const std::string& text) {
    engine::CsvFields<MissionCsv> fields;
    fields.Add("id", &MissionCsv::id)
        .Add("typeId", &MissionCsv::typeId)
        .Add("baseNum", &MissionCsv::baseNum)
        .Add("expectNum", &MissionCsv::expectNum)
        .Add("codeNum", &MissionCsv::codeNum)
        .Add("difficulty", &MissionCsv::difficulty)
        .Add("rewardValue", &MissionCsv::rewardValue)
        .Add("description", &MissionCsv::description)
        .Add("category", &MissionCsv::category);
    rows_.clear();
    index_.clear();
    maxCode_ = 0;
    for (const MissionCsv& row : engine::CsvReader::Read(text, fields, {.strict = true, .source = kTable})) {
        // Only accepted rows enter index_, so an id whose first row was skipped for its target can
        // still be supplied by a later row.
        if (index_.count(row.id)) {
            spdlog::warn("fernhollow: {} repeats goal id '{}'; the later row is skipped", kTable, row.id);
            continue;
        }
        if (row.baseNum < 1) {
            spdlog::warn("fernhollow: {} goal '{}' has target {}; the row is skipped", kTable, row.id, row.baseNum);
            continue;
        }
        // The position is stored, not a pointer, since rows_ may move its elements as it grows.
        // Taken before push_back, the size is the index of the new row.
        index_.emplace(row.id, rows_.size());
        rows_.push_back(Mission::FromCsv(row));
        maxCode_ = std::max(maxCode_, row.codeNum);
    }
    static constexpr const char* kGroupNames[] = {"difficulty 1", "difficulty 2", "the other difficulties"};
    // Codes are expected to run from 1 without a gap: with goals for 1, 2 and 4 only, code 3 is
    // reported for all three groups.
    for (int code = 1; code <= maxCode_; ++code) {
        const auto groups = Groups(code);
        for (int g = 0; g < 3; ++g)
            if (groups[static_cast<size_t>(g)].empty())
                spdlog::error("fernhollow: {} code {} has no goal of {}; that group is left out of its allotment",
                              kTable, code, kGroupNames[g]);
    }
}

const Mission* MissionControl::Find(const std::string& id) const {
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &rows_[it->second];
}

std::array<std::vector<const Mission*>, 3> MissionControl::Groups(int code) const {
    std::array<std::vector<const Mission*>, 3> groups;
    for (const Mission& m : rows_)
        if (m.codeNum == code) groups[static_cast<size_t>(GroupOf(m))].push_back(&m);
    return groups;
}

bool MissionControl::RefreshDue() {
    const engine::Clock& clock = engine::Clock::Current();
    const engine::LocalDate now = clock.LocalNow();
    // Local time as seconds since midnight, so 00:01:30 is 90. The limit itself still counts as
    // too early, and until it has passed DataStatistics is not asked.
    if (now.hour * 3600 + now.minute * 60 + now.second <= kUpdateSecondOfDay) return false;
    return DataStatistics::Get().UpdateTime();
}

void MissionControl::AdvanceCode() {
    DataStatistics& stats = DataStatistics::Get();
    // A stored code of 0 moves on without waiting for the refresh time; any other code needs
    // RefreshDue.
    if (stats.GetMissionCode() != 0 && !RefreshDue()) return;
    // Once the code has reached maxCode_ it stays there. With no table loaded maxCode_ is 0, so a
    // code of 0 is left alone as well.
    if (stats.GetMissionCode() < maxCode_) {
        stats.SetMissionCode(1, maxCode_);
        spdlog::info("fernhollow: goal code is now {}", stats.GetMissionCode());
    }
}

}  // namespace VantorGame
