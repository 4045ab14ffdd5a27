/*
 * Reads an adapter's unit ids and priorities from the configuration, starts the first load of each
 * enabled format and paces reloads after failures. Init fills the fields, then OnInit announces
 * and makes the requests; later the adapter passes each result to OnLoadSucceeded or OnLoadFailed,
 * and Tick starts the loads whose wait has ended. ToString supplies the key prefix, so a subclass
 * that only changes its name reads its own ids and priorities. Failure counts and waits are kept
 * per format.
 */
#include "sdk/ads/AdBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {

const char* FormatName(AdBase::Format format) {
    switch (format) {
        case AdBase::Format::Banner: return "banner";
        case AdBase::Format::Interstitial: return "interstitial";
        case AdBase::Format::Video: return "rewardvideo";
    }
    return "?";
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// An empty id gives "(0 characters)", so the log still tells whether one was configured.
std::string AdBase::Hidden(const std::string& id) { return "(" + std::to_string(id.size()) + " characters)"; }

namespace {}  // namespace

const char* AdBase::EventName(AdEvent event) {
    // The enum value is the index, so the names must stay in the declaration order of AdEvent; a
    // value past the end gives "unknown".
    static constexpr const char* kNames[] = {
        "banner_loaded",       "banner_failed",        "interstitial_loaded", "interstitial_failed",
        "interstitial_opened", "interstitial_closed",  "rewardvideo_loaded",  "rewardvideo_failed",
        "rewardvideo_opened",  "rewardvideo_finished", "rewardvideo_closed",  "interstitial_request",
        "rewardvideo_request", "banner_request",       "ad_will_open",        "ad_closed"};
    const auto i = static_cast<size_t>(event);
    return i < std::size(kNames) ? kNames[i] : "unknown";
}

AdBase::AdBase() = default;
AdBase::~AdBase() = default;

void AdBase::ChangeParent(engine::GameObject* go) { goParent.reset(go); }

void AdBase::Init(engine::GameObject* go, const AdConfig* conf, bool gdprState, EventCallback callback) {
    gdprAgreeState = gdprState;
    eventCallback = std::move(callback);
    bannerFailedTimes = interstitialFailedTimes = rewardVideoFailedTimes = 0;
    bannerLoaded = interstitialLoaded = false;
    goParent.reset(go);
    adConf = conf;
    const std::string name = ToString();
    if (conf) {
        // Must run before OnInit, which requests only formats with a priority above 0.
        GetPriority(*conf);
        for (const auto& [key, value] : conf->GetAdConfiguration(name + "_ids")) {
            // An empty value leaves the id as it was; among repeated keys the last non-empty one
            // wins. For the name "fb2" the group is "fb2_ids" and the banner key "fb2_b".
            if (value.empty()) continue;
            if (key == name + "_b") idBanner = value;
            if (key == name + "_f") idInterstitail = value;
            if (key == name + "_v") idVideo = value;
            if (key == "app_key") appKey = value;
        }
        VantorUtils::Log("AdSdk Init " + name + ", conf.showBanner: " + Flag(conf->showBanner()) +
                         ", conf.showInterstitial: " + Flag(conf->showInterstitial()) +
                         ", conf.showRewardedVideo: " + Flag(conf->showRewardedVideo()));
    }
    OnInit();
}

void AdBase::GetPriority(const AdConfig& conf) {
    const std::string name = ToString();
    auto read = [](const AdConfig::Params& params, const std::string& key) {
        // The last occurrence of a key counts. A missing or unparsable number gives 0 and a
        // negative one is raised to 0, which keeps OnInit from requesting that format.
        return std::clamp(AdConfig::FindInt(params, key, 0, true), 0, kMaxPriority);
    };
    priorityBanner = read(conf.GetBannerOpts(), name + "_b");
    priorityInterstitial = read(conf.GetInterstitialOpts(), name + "_f");
    priorityVideo = read(conf.GetVideoOpts(), name + "_v");
    VantorUtils::Log("AdSdk GetPriority " + name + " priorityBanner = " + std::to_string(priorityBanner) +
                     ", priorityInterstitial = " + std::to_string(priorityInterstitial) +
                     ", priorityVideo = " + std::to_string(priorityVideo));
}

void AdBase::OnInit() {
    // Unit ids are identifiers of the account: the log shows their length only.
    VantorUtils::Log(
        "AdSdk Init " + ToString() + ", appKey: " + Hidden(appKey) + ", idInterstitail: " + Hidden(idInterstitail) +
        ", priorityInterstitial = " + std::to_string(priorityInterstitial) + ", idVideo: " + Hidden(idVideo) +
        ", idBanner: " + Hidden(idBanner) + ", priorityVideo = " + std::to_string(priorityVideo));
    if (!adConf) return;
    if (adConf->showBanner() && priorityBanner > 0) {
        // Sent ahead of the request, so a listener hears of it before any result of the load.
        SafeCallback(AdEvent::banner_request);
        RequestBanner();
    }
    if (adConf->showInterstitial() && priorityInterstitial > 0) {
        SafeCallback(AdEvent::interstitial_request);
        RequestInterstitial();
    }
    if (adConf->showRewardedVideo() && priorityVideo > 0) {
        SafeCallback(AdEvent::rewardvideo_request);
        RequestVideo();
    }
}

void AdBase::SafeCallback(AdEvent event) {
    if (eventCallback) eventCallback(this, event);
}

bool AdBase::NonPersonalised() const {
    DataGDPRConfirm* consent = DataGDPRConfirm::Instance();
    // A missing consent object counts as no agreement.
    return !consent || !consent->GetGDPRAgreeState();
}

int& AdBase::FailedTimes(Format format) {
    switch (format) {
        case Format::Banner: return bannerFailedTimes;
        case Format::Interstitial: return interstitialFailedTimes;
        case Format::Video: break;
    }
    return rewardVideoFailedTimes;
}

// Failures 1 and 2 return true; the third schedules a load 30 s ahead. The count falls back to 0
// only on success or Init, so further failures in a row get no immediate retry and wait 60, 120,
// 240, 480 and then 600 s.
bool AdBase::OnLoadFailed(Format format) {
    int& failed = FailedTimes(format);
    ++failed;
    if (failed < maxRetryTimes) return true;
    Backoff& b = backoff_[static_cast<size_t>(format)];
    b.dueAt = engine::Time::time() + b.wait;
    VantorUtils::Log("AdSdk " + ToString() + " " + FormatName(format) + " failed " + std::to_string(failed) +
                     " times in a row, next load in " + std::to_string(static_cast<int>(b.wait)) + " s");
    // Doubled after dueAt is set, so the longer wait applies to the next failure; 480 would become
    // 960 and is cut to 600.
    b.wait = std::min(b.wait * 2, kLongestBackoffSeconds);
    // No banner load runs during the wait; clearing the flag lets LoadBannerAgain in an adapter
    // that checks it load sooner.
    if (format == Format::Banner) bannerRequesting = false;
    return false;
}

void AdBase::OnLoadSucceeded(Format format) {
    FailedTimes(format) = 0;
    // Also drops a retry still scheduled, so Tick does not reload over the ad that has just
    // arrived.
    backoff_[static_cast<size_t>(format)] = Backoff{};
}

// The time passed in must come from the same clock as engine::Time::time(), which set dueAt.
void AdBase::Tick(double now) {
    for (size_t i = 0; i < backoff_.size(); ++i) {
        Backoff& b = backoff_[i];
        if (b.dueAt < 0 || now < b.dueAt) continue;
        // Cleared before the load, so a schedule fires once and a failure during the call can set
        // a new time that stays.
        b.dueAt = -1;
        RetryLoad(static_cast<Format>(i));
    }
}

void AdBase::RetryLoad(Format format) {
    switch (format) {
        case Format::Banner: RequestBanner(); break;
        case Format::Interstitial: RequestInterstitial(); break;
        case Format::Video: RequestVideo(); break;
    }
}

}  // namespace VantorSDK
