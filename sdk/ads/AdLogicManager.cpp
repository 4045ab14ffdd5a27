#include "sdk/ads/AdLogicManager.h"

#include "engine/core/GameObject.h"
#include "sdk/ads/AdKitStartup.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void AdLogicManager::InitAds(engine::GameObject* canvas) {
    VantorUtils::Log("AdLogicManager InitAds");
    canvasGo.reset(canvas);
    if (AdSdk* sdk = AdSdk::Instance()) sdk->InitWidgets(canvas);
    if (!canvas || canvas->GetComponent<AdKitStartup>()) return;
    canvas->AddComponent<AdKitStartup>();
}

bool AdLogicManager::ShowGDPRDialog(engine::GameObject* canvas) {
    engine::GameObject* where = canvas ? canvas : canvasGo.get();
    AdKitStartup* startup = where ? where->GetComponent<AdKitStartup>() : nullptr;
    return startup && startup->ShowGDPRDialog();
}

}  // namespace VantorSDK
