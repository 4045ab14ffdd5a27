// The game's side of the advertising kit: starts it, makes the network adapters, forwards the pause.
#pragma once

// On the main screen's canvas. When made: reads the developer switches ("testAd",
// "testAdmobBidding", "testDeviceHash"), listens to the kit's messages and starts the kit
// (AdLogicManager). When started: the interstitial pacing and the screen root's banner wish.
//
// It is the one forwarder of the pause path to the mediation core. A loaded banner refreshes the
// banner through DoShowBanner, so it never overrides the game's wish (no banner in landscape, over
// a screen that hides it, or over a full-screen advertisement).
//
// While a banner shows, the bars keep out of its room (BannerSpace): the bottom bar rises above a
// banner at the bottom, the top bar moves below one at the top, and the columns refit above the
// bar.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdBase.h"

namespace engine {
class GameObject;
}

namespace VantorSDK {
struct AdInitObject;
class AdConfig;
}  // namespace VantorSDK

namespace VantorGame {

class AdInit : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> uiRoot;
    static inline bool forTest = false;
    static inline bool testAdmobBiding = false;
    static inline std::string testDeviceHash;

    AdInit();
    ~AdInit() override;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    // The adapter of a provider name, or none ("own" is the kit's own, and in or outside bidding
    // mode only one of the first network's kinds exists).
    static std::unique_ptr<VantorSDK::AdBase> MakeAdapter(const std::string& name, bool bidding);
    // The analytics flow event of an ad event ("ADBanner:Loaded:{0}" ...), or "" for none.
    static const char* FlowEventOf(VantorSDK::AdBase::AdEvent event);

private:
    void OnInitProvider(VantorSDK::AdInitObject* init);
    void OnAdEvent(VantorSDK::AdBase* adapter, VantorSDK::AdBase::AdEvent event);
    void OnOpenAdsLoaded(int type);
    void OnConfigInited(VantorSDK::AdConfig* config);

    void KeepBarsClearOfBanners();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool networksStarted_ = false;
    uint64_t bannerChanges_ = 0;
};

}  // namespace VantorGame
