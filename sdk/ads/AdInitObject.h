// What the mediation core hands the game's ad glue for each configured provider ("MESSAGE_ADSDK_INIT").
#pragma once

#include <string>

#include "sdk/ads/AdBase.h"

namespace engine {
class GameObject;
}

namespace VantorSDK {

class AdConfig;

struct AdInitObject {
    std::string adName;
    engine::GameObject* canvasGo = nullptr;
    const AdConfig* adConfig = nullptr;
    bool gdprConsent = false;
    AdBase::EventCallback OnAdEvent;
};

}  // namespace VantorSDK
