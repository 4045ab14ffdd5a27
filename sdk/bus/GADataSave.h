// The analytics counters kept between runs (stored as "GaDataSave"): level starts and completions by kind.
#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"

namespace VantorGame {

struct GADataSave {
    int32_t MainLevelStartValue = 0;
    int32_t MainLevelCompleteValue = 0;
    int32_t DailyLevelStartValue = 0;
    int32_t DailyLevelCompleteValue = 0;
    int32_t RandomLevelStartValue = 0;
    int32_t RandomLevelCompleteValue = 0;
    bool operator==(const GADataSave&) const = default;
};
FH_JSON_RECORD(GADataSave, MainLevelStartValue, MainLevelCompleteValue, DailyLevelStartValue, DailyLevelCompleteValue,
               RandomLevelStartValue, RandomLevelCompleteValue)

}  // namespace VantorGame
