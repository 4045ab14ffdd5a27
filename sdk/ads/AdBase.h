// The common base of every ad-network adapter: its unit ids, priorities, load state and events.
#pragma once

// An adapter reports each step as an AdEvent through eventCallback (the mediation core). Network
// callbacks never reach an adapter directly: they are posted to the main-thread queue and handled
// when the mediation core drains it, so every field here is read and written on the main thread.
//
// Loads that fail are retried at once up to maxRetryTimes in a row; after that the format waits
// 30 s, doubling up to 10 minutes, before it loads again (Tick runs due retries); a load that
// succeeds resets both. Consent is read at each request: until the player agreed, requests are
// non-personalised.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace VantorSDK {

class AdConfig;

class AdBase {
public:
    enum class AdEvent {
        banner_loaded,
        banner_failed,
        interstitial_loaded,
        interstitial_failed,
        interstitial_opened,
        interstitial_closed,
        rewardvideo_loaded,
        rewardvideo_failed,
        rewardvideo_opened,
        rewardvideo_finished,
        rewardvideo_closed,
        interstitial_request,
        rewardvideo_request,
        banner_request,
        ad_will_open,
        ad_closed,
    };
    enum class Format { Banner = 0, Interstitial = 1, Video = 2 };
    using EventCallback = std::function<void(AdBase*, AdEvent)>;

    static constexpr int maxRetryTimes = 3;
    static constexpr double kFirstBackoffSeconds = 30;
    static constexpr double kLongestBackoffSeconds = 600;
    // Remote priorities are clamped to this range.
    static constexpr int kMaxPriority = 1000000;

    static const char* EventName(AdEvent event);
    // A unit id or key for a log line: its length only.
    static std::string Hidden(const std::string& id);

    AdBase();
    virtual ~AdBase();
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;

    EventCallback eventCallback;
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    engine::Ref<engine::GameObject> goParent;
    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    const AdConfig* adConf = nullptr;
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    int bannerFailedTimes = 0;
    int interstitialFailedTimes = 0;
    int rewardVideoFailedTimes = 0;
    bool gdprAgreeState = true;
    bool bannerRequesting = false;

    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(engine::GameObject* go);
    virtual void Init(engine::GameObject* go, const AdConfig* conf, bool gdprState, EventCallback callback);
    virtual void OnInit();
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestVideo() {}
    virtual void AddTestDevice(const std::string& /*id*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual bool IsBannerLoaded() { return false; }
    virtual bool IsInterstitalLoaded() { return false; }
    virtual bool IsVideoLoaded() { return false; }
    virtual void SetMute() {}
    virtual void LoadBannerAgain() {}

    void SafeCallback(AdEvent event);
    void GetPriority(const AdConfig& conf);

    // Runs retries that have come due (game time); the mediation core calls it each frame.
    void Tick(double now);
    // True when requests must be non-personalised: the player has not agreed (read afresh).
    bool NonPersonalised() const;

protected:
    // A failed load of the format: counts it and either retries at once (true: the caller loads
    // again now) or schedules the retry after the back-off (false). The log line ends with the limit.
    bool OnLoadFailed(Format format);
    void OnLoadSucceeded(Format format);
    int& FailedTimes(Format format);
    // Loads the format again when its back-off ends; the adapters' own reload.
    virtual void RetryLoad(Format format);

private:
    struct Backoff {
        double wait = kFirstBackoffSeconds;
        double dueAt = -1;  // < 0: nothing scheduled
    };
    std::array<Backoff, 3> backoff_{};
};

}  // namespace VantorSDK
