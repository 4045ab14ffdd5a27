// One promoted app on the reward board: its install state, texts, store address, icon and reward.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace VantorSDK {

struct AdRewardSave {
    static constexpr int32_t APP_STATE_NOT_INTALL = 1;
    static constexpr int32_t APP_STATE_INSTALLED = 2;
    static constexpr int32_t APP_STATE_REWARED = 3;

    std::string appId;
    int32_t state = APP_STATE_NOT_INTALL;
    std::string version = "1.0";
    std::string title;
    std::string desc;
    std::string url;
    std::string icon;  // local path of one of the app's icons, or ""
    int32_t reward = 0;
};
FH_JSON_RECORD(AdRewardSave, appId, state, version, title, desc, url, icon, reward)

}  // namespace VantorSDK
