// The adapter of the first ad network ("admob"): banners, interstitials and rewarded videos.
#pragma once

// Every load is a fresh request, non-personalised until the player agreed. In test mode the
// network's test unit ids (the services settings' keys "admobTestBanner", "admobTestInterstitial",
// "admobTestVideo") replace the configured ones. Banners sit at the top when BANNER_POSITION is 1,
// else at the bottom; a loaded banner stays hidden until the mediation core shows it.

#include <string>

#include "sdk/ads/AdNetworkAdapter.h"

namespace VantorSDK {

class AdAdmob : public AdNetworkAdapter {
public:
    // The game's test switch (AdInit.forTest).
    static inline bool testMode = false;

    std::string ToString() const override { return "admob"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& id) override { testDeviceId = id; }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override;
    bool IsVideoLoaded() override;
    void LoadBannerAgain() override;

    std::string testDeviceId;

protected:
    void OnLoaded(engine::AdFormat format) override;
    void OnLoadFailed(engine::AdFormat format, const std::string& message) override;
    void OnOpened(engine::AdFormat format) override;
    void OnClosed(engine::AdFormat format, bool completed) override;
    void OnRewarded() override;
    void OnVideoClosed() override;

private:
    std::string Unit(engine::AdFormat format, const std::string& configured) const;
};

}  // namespace VantorSDK
