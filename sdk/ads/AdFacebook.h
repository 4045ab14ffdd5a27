// The adapter of the second ad network ("fb"): banners 50 units high, interstitials and rewarded videos.
#pragma once

// An empty unit id skips the request of that format (logged). Hiding the banner disposes it and
// loads a fresh one in the background.

#include <string>

#include "sdk/ads/AdNetworkAdapter.h"

namespace VantorSDK {

class AdFacebook : public AdNetworkAdapter {
public:
    std::string ToString() const override { return "fb"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& id) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitialLoaded; }
    bool IsVideoLoaded() override { return videoLoaded; }
    void LoadBannerAgain() override;

    bool videoLoaded = false;

protected:
    void OnLoaded(engine::AdFormat format) override;
    void OnLoadFailed(engine::AdFormat format, const std::string& message) override;
    void OnOpened(engine::AdFormat format) override;
    void OnClosed(engine::AdFormat format, bool completed) override;
    void OnRewarded() override;
    void OnVideoClosed() override;
};

}  // namespace VantorSDK
