// The kit's build settings as stored in the resource "VantorSDKConfig/config".
#pragma once

#include "engine/data/JsonRecord.h"

namespace VantorSDK {

struct ConfigObject {
    int BannerPosition = 0;
    int AdOrientation = 0;
};
FH_JSON_RECORD(ConfigObject, BannerPosition, AdOrientation)

}  // namespace VantorSDK
