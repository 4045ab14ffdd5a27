/*
 * Connects an ad network client to the load, retry and event logic of AdBase for banners,
 * interstitials and rewarded videos. Requests leave through LoadUnit; the client's results arrive
 * in the On... methods, which update the flags and pass events on through SafeCallback. A failed
 * load is repeated only while AdBase allows it, and a closed interstitial or video leads to a new
 * request. Without a client, the show methods do nothing.
 */
#include "sdk/ads/AdAdmob.h"

#include "engine/platform/ServicesConfig.h"
#include "sdk/ads/Config.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

using engine::AdFormat;

namespace {

// Callers pass the stored count plus one, so the failure being logged is included: a stored 0 is
// logged as 1.
std::string Retries(int failed) {
    return std::to_string(failed) + ", maxRetryTimes: " + std::to_string(AdBase::maxRetryTimes);
}

}  // namespace

// In test mode a missing or empty test key falls back to the configured id, so such a build
// requests the configured unit.
std::string AdAdmob::Unit(AdFormat format, const std::string& configured) const {
    if (!testMode) return configured;
    // Indexed by the numeric value of AdFormat, so the order must match that enum, and a new
    // format needs an entry or the index runs past the end.
    static constexpr const char* kKeys[] = {"admobTestBanner", "admobTestInterstitial", "admobTestVideo"};
    const auto& keys = engine::ServicesConfig::Current().keys;
    auto it = keys.find(kKeys[static_cast<int>(format)]);
    return it == keys.end() || it->second.empty() ? configured : it->second;
}

void AdAdmob::RequestBanner() {
    if (client_) client_->Destroy(AdFormat::Banner);
    // ShowBanner does nothing from here until OnLoaded reports the new banner.
    bannerLoaded = false;
    // Set before LoadUnit, so a result arriving during that call could clear it without being
    // overwritten afterwards.
    bannerRequesting = true;
    VantorUtils::Log("Admob banner id" + Hidden(idBanner));
    if (client_)
        client_->SetBannerPlace(Config::BANNER_POSITION == 1 ? engine::AdNetworkClient::BannerPlace::Top
                                                             : engine::AdNetworkClient::BannerPlace::Bottom);
    // A load that did not start must release the flag, or LoadBannerAgain would keep returning
    // early.
    if (!LoadUnit(AdFormat::Banner, Unit(AdFormat::Banner, idBanner))) bannerRequesting = false;
}

void AdAdmob::LoadBannerAgain() {
    if (bannerRequesting) return;
    RequestBanner();
}

void AdAdmob::RequestInterstitial() {
    if (client_) client_->Destroy(AdFormat::Interstitial);
    interstitialLoaded = false;
    LoadUnit(AdFormat::Interstitial, Unit(AdFormat::Interstitial, idInterstitail));
}

// Unlike the other two requests, this one does not destroy the earlier ad first.
void AdAdmob::RequestVideo() { LoadUnit(AdFormat::Rewarded, Unit(AdFormat::Rewarded, idVideo)); }

void AdAdmob::OnLoaded(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            bannerRequesting = false;
            OnLoadSucceeded(Format::Banner);
            bannerLoaded = true;
            if (client_) client_->HideBanner();  // the mediation core decides when it shows
            // Sent last: a listener that calls ShowBanner finds bannerLoaded set, and the hide
            // above cannot undo its show.
            SafeCallback(AdEvent::banner_loaded);
            break;
        case AdFormat::Interstitial:
            VantorUtils::Log("AdSdk Admob interstitial OnAdLoaded");
            OnLoadSucceeded(Format::Interstitial);
            interstitialLoaded = true;
            SafeCallback(AdEvent::interstitial_loaded);
            break;
        case AdFormat::Rewarded:
            VantorUtils::Log("AdSdk Admob rewardvideo OnAdLoaded");
            OnLoadSucceeded(Format::Video);
            SafeCallback(AdEvent::rewardvideo_loaded);
            break;
    }
}

void AdAdmob::OnLoadFailed(AdFormat format, const std::string& message) {
    switch (format) {
        case AdFormat::Banner:
            VantorUtils::Log("AdSdk RequestBanner OnAdFailedToLoad error: " + message +
                             ", bannerFailedTimes: " + Retries(bannerFailedTimes + 1));
            // The qualified name selects the base's retry decision instead of this class's
            // handler. A retry starts before the failure event goes out, so listeners hear
            // banner_failed for each failed try, not just the last.
            if (AdBase::OnLoadFailed(Format::Banner)) RequestBanner();
            SafeCallback(AdEvent::banner_failed);
            break;
        case AdFormat::Interstitial:
            VantorUtils::Log("AdSdk Admob interstitial OnAdFailedToLoad error: " + message +
                             ", interstitialFailedTimes: " + Retries(interstitialFailedTimes + 1));
            interstitialLoaded = false;
            if (AdBase::OnLoadFailed(Format::Interstitial)) RequestInterstitial();
            SafeCallback(AdEvent::interstitial_failed);
            break;
        case AdFormat::Rewarded:
            VantorUtils::Log("AdSdk Admob rewardvideo OnAdFailedToLoad error: " + message +
                             ", rewardVideoFailedTimes: " + Retries(rewardVideoFailedTimes + 1));
            if (AdBase::OnLoadFailed(Format::Video)) RequestVideo();
            SafeCallback(AdEvent::rewardvideo_failed);
            break;
    }
}

void AdAdmob::OnOpened(AdFormat format) {
    // Sent for every format, banners included, ahead of the format's own event.
    SafeCallback(AdEvent::ad_will_open);
    if (format == AdFormat::Interstitial) {
        VantorUtils::Log("AdSdk Admob interstitial OnAdOpening");
        SafeCallback(AdEvent::interstitial_opened);
    } else if (format == AdFormat::Rewarded) {
        SafeCallback(AdEvent::rewardvideo_opened);
        VantorUtils::Log("AdSdk Admob rewardvideo OnAdOpening");
    }
}

void AdAdmob::OnRewarded() {
    VantorUtils::Log("AdSdk Admob rewardvideo OnAdRewarded");
    VideoRewarded();
}

void AdAdmob::OnClosed(AdFormat format, bool completed) {
    if (format == AdFormat::Interstitial) {
        VantorUtils::Log("AdSdk Admob interstitial OnAdClosed");
        interstitialLoaded = false;
        // The next interstitial is requested before the closed events, so listeners run with a new
        // load already asked for. The request also destroys the ad just closed.
        RequestInterstitial();
        SafeCallback(AdEvent::interstitial_closed);
        SafeCallback(AdEvent::ad_closed);
    } else if (format == AdFormat::Rewarded) {
        VantorUtils::Log("AdSdk Admob rewardvideo OnAdClosed");
        // The closed events and the next request for a video are in OnVideoClosed, not here.
        VideoClosed(completed);
    }
}

void AdAdmob::OnVideoClosed() {
    SafeCallback(AdEvent::rewardvideo_closed);
    SafeCallback(AdEvent::ad_closed);
    // Announces the request made on the next line, after listeners have heard that the old video
    // closed.
    SafeCallback(AdEvent::rewardvideo_request);
    RequestVideo();
}

void AdAdmob::ShowBanner() {
    if (bannerLoaded && client_) client_->Show(AdFormat::Banner);
}

void AdAdmob::HideBanner() {
    if (client_) client_->HideBanner();
}

// Asks the client itself instead of reading interstitialLoaded.
bool AdAdmob::IsInterstitalLoaded() { return client_ && client_->IsLoaded(AdFormat::Interstitial); }

bool AdAdmob::IsVideoLoaded() { return client_ && client_->IsLoaded(AdFormat::Rewarded); }

void AdAdmob::ShowInterstitial() {
    if (!IsInterstitalLoaded()) return;
    client_->Show(AdFormat::Interstitial);
}

void AdAdmob::ShowRewardedVideo() {
    // A true answer also proves that client_ is set, which the unchecked call below relies on.
    if (!IsVideoLoaded()) return;
    // Marked before Show, so the base has its record in place before the client can report
    // anything about this showing.
    MarkVideoShown();
    client_->Show(AdFormat::Rewarded);
}

}  // namespace VantorSDK
