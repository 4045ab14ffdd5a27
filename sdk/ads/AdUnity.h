// The adapter of the third ad network ("u3d"): interstitials and rewarded videos loaded at its start.
#pragma once

// The network loads both units once its initialisation reports success; a unit's loaded flag is set
// by its load and cleared when it is shown. A show that fails is reported as a close, so a game
// waiting for the advertisement goes on. A skipped video earns nothing. When muted, the master
// volume is 0 while its video plays and comes back on the close.

#include <string>

#include "sdk/ads/AdNetworkAdapter.h"

namespace VantorSDK {

class AdUnity : public AdNetworkAdapter {
public:
    std::string ToString() const override { return "u3d"; }
    void OnInit() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsInterstitalLoaded() override { return interstitailLoaded; }
    bool IsVideoLoaded() override { return rewardVideoLoaded; }
    void SetMute() override { mute = true; }

    bool mute = false;
    bool interstitailLoaded = false;
    bool rewardVideoLoaded = false;

protected:
    void OnClientInitialized(bool ok, const std::string& message) override;
    void OnLoaded(engine::AdFormat format) override;
    void OnLoadFailed(engine::AdFormat format, const std::string& message) override;
    void OnOpened(engine::AdFormat /*format*/) override { SafeCallback(AdEvent::ad_will_open); }
    void OnShowFailed(engine::AdFormat format, const std::string& message) override;
    void OnClosed(engine::AdFormat format, bool completed) override;
    void OnVideoClosed() override {}
    void RetryLoad(Format format) override;

private:
    void LoadInterstitial();
    void LoadVideo();
    void RestoreVolume();

    float savedVolume_ = -1;  // < 0: the volume is ours
};

}  // namespace VantorSDK
