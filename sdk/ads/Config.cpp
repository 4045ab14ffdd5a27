/*
 * Loads the build settings resource into a ConfigObject and copies its two integers into static
 * fields that other code can read without an instance.
 */
#include "sdk/ads/Config.h"

#include "engine/storage/Resources.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void Config::Init() {
    VantorUtils::Log("VantorSDK Version:" + VERSION);
    // obj starts with both values at 0, and a failed load or parse leaves it so. UpdateConfig
    // still runs then, which sets the fields to 0 whatever they held.
    ConfigObject obj;
    if (auto text = engine::Resources::LoadText("VantorSDKConfig/config")) {
        if (auto read = engine::FromJson<ConfigObject>(*text))
            obj = *read;
        else
            VantorUtils::LogWarning("VantorSDK config is not a JSON object; banner position and orientation are 0");
    } else {
        VantorUtils::LogWarning("VantorSDK config is missing; banner position and orientation are 0");
    }
    VantorUtils::Log("VantorSDK configObject:" + std::to_string(obj.BannerPosition) + "..." +
                     std::to_string(obj.AdOrientation));
    UpdateConfig(obj);
}

void Config::UpdateConfig(const ConfigObject& obj) {
    BANNER_POSITION = obj.BannerPosition;
    AD_ORIENTATION = obj.AdOrientation;
}

}  // namespace VantorSDK
