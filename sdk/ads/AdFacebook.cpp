/*
 * Loads and shows one ad per format through the network client and turns the client's results into
 * mediation events. A request destroys the format's previous ad and loads its unit; success sets
 * the flag that the Show methods check, while failure lets AdBase choose between an immediate
 * reload and a wait. Closing an interstitial or a video, or hiding the banner, starts the next
 * load.
 */
#include "sdk/ads/AdFacebook.h"

#include "sdk/ads/Config.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

using engine::AdFormat;

void AdFacebook::RequestBanner() {
    if (idBanner.empty()) {
        VantorUtils::Log("AdSdk Facebook RequestBanner banner id = null");
        return;
    }
    if (client_) client_->Destroy(AdFormat::Banner);
    bannerLoaded = false;
    // When LoadUnit returns false the flag stays clear, so LoadBannerAgain may try again.
    bannerRequesting = LoadUnit(AdFormat::Banner, idBanner);
}

void AdFacebook::LoadBannerAgain() {
    // A second request would destroy the banner still being loaded and start over.
    if (!bannerRequesting) RequestBanner();
}

void AdFacebook::RequestInterstitial() {
    if (idInterstitail.empty()) {
        VantorUtils::Log("Facebook RequestBanner interstitail id = null");
        return;
    }
    if (client_) client_->Destroy(AdFormat::Interstitial);
    LoadUnit(AdFormat::Interstitial, idInterstitail);
}

void AdFacebook::RequestVideo() {
    if (idVideo.empty()) return;
    if (client_) client_->Destroy(AdFormat::Rewarded);
    LoadUnit(AdFormat::Rewarded, idVideo);
}

void AdFacebook::AddTestDevice(const std::string& id) {
    if (client_) client_->AddTestDevice(id);
}

void AdFacebook::OnLoaded(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            bannerRequesting = false;
            VantorUtils::Log("AdSdk Facebook Ad view loaded.");
            OnLoadSucceeded(Format::Banner);
            // Set before the event, so a listener that calls ShowBanner from it finds the banner
            // ready.
            bannerLoaded = true;
            SafeCallback(AdEvent::banner_loaded);
            break;
        case AdFormat::Interstitial:
            VantorUtils::Log("Facebook Interstitial ad loaded.");
            OnLoadSucceeded(Format::Interstitial);
            interstitialLoaded = true;
            SafeCallback(AdEvent::interstitial_loaded);
            break;
        case AdFormat::Rewarded:
            OnLoadSucceeded(Format::Video);
            videoLoaded = true;
            VantorUtils::Log("Facebook RewardedVideo loaded. Click show to present!");
            SafeCallback(AdEvent::rewardvideo_loaded);
            break;
    }
}

void AdFacebook::OnLoadFailed(AdFormat format, const std::string& message) {
    switch (format) {
        case AdFormat::Banner:
            VantorUtils::Log("AdSdk Facebook Ad view failed to load with error: " + message);
            // The AdBase:: prefix is needed because this class's own OnLoadFailed hides the base
            // one. The reload starts before the event, so a listener answering with
            // LoadBannerAgain does not start a second load while bannerRequesting is set.
            if (AdBase::OnLoadFailed(Format::Banner)) RequestBanner();
            SafeCallback(AdEvent::banner_failed);
            break;
        case AdFormat::Interstitial:
            VantorUtils::Log("Facebook Interstitial ad failed to load with error: " + message);
            interstitialLoaded = false;
            if (AdBase::OnLoadFailed(Format::Interstitial)) RequestInterstitial();
            SafeCallback(AdEvent::interstitial_failed);
            break;
        case AdFormat::Rewarded:
            VantorUtils::Log("Facebook RewardedVideo failed. error: " + message);
            if (AdBase::OnLoadFailed(Format::Video)) RequestVideo();
            SafeCallback(AdEvent::rewardvideo_failed);
            break;
    }
}

void AdFacebook::OnOpened(AdFormat format) {
    SafeCallback(AdEvent::ad_will_open);
    if (format != AdFormat::Rewarded) return;
    VantorUtils::Log("Facebook RewardedVideo ad logged impression.");
    // An opened video is used up; IsVideoLoaded stays false until the next one loads.
    videoLoaded = false;
}

void AdFacebook::OnRewarded() {
    VantorUtils::Log("Facebook RewardedVideo ad completed.");
    VideoRewarded();
}

void AdFacebook::OnClosed(AdFormat format, bool completed) {
    if (format == AdFormat::Interstitial) {
        VantorUtils::Log("Facebook Interstitial ad close.");
        SafeCallback(AdEvent::interstitial_closed);
        SafeCallback(AdEvent::ad_closed);
        // Listeners hear of the close before the next load begins.
        RequestInterstitial();
    } else if (format == AdFormat::Rewarded) {
        // The close events and the reload for videos are in OnVideoClosed, not here.
        VideoClosed(completed);
    }
}

void AdFacebook::OnVideoClosed() {
    VantorUtils::Log("Facebook RewardedVideo ad closed.");
    SafeCallback(AdEvent::rewardvideo_closed);
    SafeCallback(AdEvent::ad_closed);
    RequestVideo();
}

void AdFacebook::ShowBanner() {
    if (!bannerLoaded || !client_) return;
    // The position is applied at each show, just before it.
    client_->SetBannerPlace(Config::BANNER_POSITION == 1 ? engine::AdNetworkClient::BannerPlace::Top
                                                         : engine::AdNetworkClient::BannerPlace::Bottom);
    client_->Show(AdFormat::Banner);
}

void AdFacebook::HideBanner() {
    if (!client_) return;
    // The flag falls with the destroyed banner, so ShowBanner does nothing until the replacement
    // requested below has loaded.
    bannerLoaded = false;
    client_->Destroy(AdFormat::Banner);
    RequestBanner();
}

void AdFacebook::ShowInterstitial() {
    if (!interstitialLoaded || !client_) return;
    client_->Show(AdFormat::Interstitial);
    // An interstitial is shown once: further calls return early until the next load succeeds.
    interstitialLoaded = false;
}

void AdFacebook::ShowRewardedVideo() {
    if (!videoLoaded || !client_) return;
    // Marked before Show, so the mark is in place for whatever the client reports afterwards. The
    // loaded flag is left alone here; OnOpened clears it.
    MarkVideoShown();
    client_->Show(AdFormat::Rewarded);
}

}  // namespace VantorSDK
