/*
 * Turns the callbacks of one ad network client into AdBase events for interstitials and rewarded
 * videos. A successful initialisation requests both units; OnLoaded sets a unit's flag, showing it
 * clears the flag, and a close or failed show requests the next one. The rewarded path also mutes
 * the master volume when asked and restores it afterwards.
 */
#include "sdk/ads/AdUnity.h"

#include "engine/audio/AudioSystem.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

using engine::AdFormat;

// A repeated call while the client is started but not yet initialised starts nothing; only the
// base's part runs again.
void AdUnity::OnInit() {
    const bool known = clientStarted_;
    if (known && client_ && client_->IsInitialized()) {
        VantorUtils::Log("AdSdk u3d is already initialised");
    } else if (!known) {
        StartClient();
    }
    // The base only raises the request events: this network loads from its initialisation.
    AdBase::OnInit();
}

void AdUnity::OnClientInitialized(bool ok, const std::string& message) {
    if (!ok) {
        VantorUtils::Log("AdSdk u3d initialisation failed: " + message);
        return;
    }
    VantorUtils::Log("AdSdk u3d initialisation complete");
    SafeCallback(AdEvent::rewardvideo_loaded);
    SafeCallback(AdEvent::interstitial_loaded);
    LoadInterstitial();
    LoadVideo();
}

void AdUnity::LoadInterstitial() {
    // A priority of 0 or less switches the format off, as no request goes out.
    if (adConf && priorityInterstitial > 0) LoadUnit(AdFormat::Interstitial, idInterstitail);
}

void AdUnity::LoadVideo() {
    if (adConf && priorityVideo > 0) LoadUnit(AdFormat::Rewarded, idVideo);
}

void AdUnity::RetryLoad(Format format) {
    if (format == Format::Interstitial) LoadInterstitial();
    if (format == Format::Video) LoadVideo();
}

void AdUnity::OnLoaded(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        OnLoadSucceeded(Format::Interstitial);
        interstitailLoaded = true;
    } else if (format == AdFormat::Rewarded) {
        OnLoadSucceeded(Format::Video);
        rewardVideoLoaded = true;
    }
}

void AdUnity::OnLoadFailed(AdFormat format, const std::string& message) {
    VantorUtils::Log(std::string("Error loading Ad Unit: ") +
                     (format == AdFormat::Interstitial ? "interstitial" : "rewarded") + " - " + message);
    const Format f = format == AdFormat::Interstitial ? Format::Interstitial : Format::Video;
    // The base decides whether another attempt is due. The qualified name is needed because the
    // two-argument override hides it.
    if (AdBase::OnLoadFailed(f)) RetryLoad(f);
}

void AdUnity::OnShowFailed(AdFormat format, const std::string& message) {
    VantorUtils::Log(std::string("Error showing Ad Unit ") +
                     (format == AdFormat::Interstitial ? "interstitial" : "rewarded") + ": " + message);
    RestoreVolume();
    SafeCallback(AdEvent::ad_closed);
    // The show already cleared the loaded flag, so without a new load this format would stay
    // unavailable.
    RetryLoad(format == AdFormat::Interstitial ? Format::Interstitial : Format::Video);
}

void AdUnity::OnClosed(AdFormat format, bool completed) {
    if (format == AdFormat::Rewarded) {
        RestoreVolume();
        // Must precede the ad_closed below: a close without an earlier finish drops the reward
        // callback.
        if (completed) SafeCallback(AdEvent::rewardvideo_finished);
        VantorUtils::Log(completed ? "AdSdk u3d rewarded video completed" : "AdSdk u3d rewarded video skipped");
        LoadVideo();
        SafeCallback(AdEvent::rewardvideo_loaded);
    } else if (format == AdFormat::Interstitial) {
        VantorUtils::Log("AdSdk u3d interstitial completed");
        LoadInterstitial();
        SafeCallback(AdEvent::interstitial_loaded);
    }
    SafeCallback(AdEvent::ad_closed);
}

void AdUnity::ShowInterstitial() {
    if (!interstitailLoaded || !client_) return;
    interstitailLoaded = false;
    client_->Show(AdFormat::Interstitial);
}

void AdUnity::ShowRewardedVideo() {
    if (!rewardVideoLoaded || !client_) return;
    rewardVideoLoaded = false;
    if (mute)
        if (engine::AudioSystem* audio = engine::AudioSystem::Instance(); audio && savedVolume_ < 0) {
            // With the volume at 0.8, 0.8 is saved and the master goes to 0. A second show before
            // the restore skips this, or it would save 0 and leave the game silent.
            savedVolume_ = audio->masterVolume();
            audio->SetMasterVolume(0);
        }
    MarkVideoShown();
    client_->Show(AdFormat::Rewarded);
}

void AdUnity::RestoreVolume() {
    if (savedVolume_ < 0) return;
    if (engine::AudioSystem* audio = engine::AudioSystem::Instance()) audio->SetMasterVolume(savedVolume_);
    savedVolume_ = -1;
}

}  // namespace VantorSDK
