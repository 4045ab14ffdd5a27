// The kit's static build settings: its version, where banners sit and the app's ad orientation.
#pragma once

#include <string>

#include "sdk/ads/ConfigObject.h"

namespace VantorSDK {

class Config {
public:
    static inline const std::string VERSION = "1.3.0";
    static inline int BANNER_POSITION = 0;  // 1: banners at the top; anything else: at the bottom
    static inline int AD_ORIENTATION = 0;   // 1: landscape; anything else: portrait

    // Reads "VantorSDKConfig/config"; a missing or unreadable resource keeps both at 0 (logged).
    static void Init();
    static void UpdateConfig(const ConfigObject& obj);
};

}  // namespace VantorSDK
