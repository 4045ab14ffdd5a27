// The goal table "Levels/missions" and the once-a-day advance of the player's goal code.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Singleton.h"
#include "goals/Mission.h"

namespace VantorGame {

// Rows are kept in file order; a row whose id was already loaded, or whose baseNum is below 1, is
// skipped with a log line. Every code from 1 to the highest should hold a row in each of the
// three difficulty groups (1, 2, any other); an empty group is logged at load, and allotment then
// draws from the groups that have rows.
//
// The code advances at most once per start: when it is 0 (a new player) or a refresh is due, by
// exactly one, up to the table's highest code. A refresh is due after 13:00 local time on a day
// later than the last allotment (local seconds minus MissionLastTime above 86,399).
class MissionControl : public engine::Singleton<MissionControl> {
public:
    static constexpr const char* kTable = "Levels/missions";
    static constexpr const char* updateTame = "13:00";
    static constexpr int kUpdateSecondOfDay = 13 * 3600;

    void Awake() override;

    // Reads the table (a missing one leaves it empty, logged), then advances the code.
    void LoadMissions();
    // Replaces the rows by those of a table's text (no code advance).
    void Load(const std::string& text);
    const std::vector<Mission>& missions() const { return rows_; }
    const Mission* Find(const std::string& id) const;
    int MaxCode() const { return maxCode_; }
    // The rows of a code by group: difficulty 1, difficulty 2, any other.
    std::array<std::vector<const Mission*>, 3> Groups(int code) const;

    void AdvanceCode();
    static bool RefreshDue();

private:
    std::vector<Mission> rows_;
    std::unordered_map<std::string, size_t> index_;
    int maxCode_ = 0;
};

}  // namespace VantorGame
