// One held goal: its row, its progress and whether it is completed and its reward collected.
#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "goals/Mission.h"

namespace VantorGame {

// progress stays within [0, data.baseNum]; a goal is completed once progress reaches baseNum and
// never reopens; isClosing: the reward has been collected.
struct MissionSetting {
    Mission data;
    float progress = 0.0f;
    bool isCompleted = false;
    bool isClosing = false;
};
FH_JSON_RECORD(MissionSetting, data, progress, isCompleted, isClosing)

}  // namespace VantorGame
