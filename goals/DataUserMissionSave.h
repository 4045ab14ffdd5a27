// The stored list of held goals, in the order they were allotted.
#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "goals/MissionSetting.h"

namespace VantorGame {

// Stored under "DataUserMissionSave" as {"missions":[{"data":{...},"progress":..,...}]}.
struct DataUserMissionSave {
    std::vector<MissionSetting> missions;
};
FH_JSON_RECORD(DataUserMissionSave, missions)

}  // namespace VantorGame
