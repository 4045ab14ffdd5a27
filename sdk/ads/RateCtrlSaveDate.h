// The rating controller's stored record: prompts counted and whether the player has answered.
#pragma once

#include "engine/data/JsonRecord.h"

namespace VantorSDK {

struct RateCtrlSaveDate {
    int askedRateTime = 0;
    bool isRated = false;
};
FH_JSON_RECORD(RateCtrlSaveDate, askedRateTime, isRated)

}  // namespace VantorSDK
