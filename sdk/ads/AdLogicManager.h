// The kit's entry point that the game calls once at start: build settings, the watchdog, then the ads.
#pragma once

// InitAds puts the kit's start-up (AdKitStartup) on the canvas: it reads the build settings, asks
// the watchdog and, once the run is cleared, makes the advertising configuration and hands it to
// the mediation core (AdSdk), which registers the adapters when the configuration is ready.

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace VantorSDK {

class AdLogicManager : public engine::Singleton<AdLogicManager> {
public:
    engine::Ref<engine::GameObject> canvasGo;

    void InitAds(engine::GameObject* canvas);
    // Shows the consent dialog when it is eligible (the start-up asks once the watchdog answered).
    bool ShowGDPRDialog(engine::GameObject* canvas);
};

}  // namespace VantorSDK
