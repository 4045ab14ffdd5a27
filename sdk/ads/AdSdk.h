// The one object through which the game shows advertisements: the adapters, the gate and the choice.
#pragma once

// AdSdk owns the adapters (in the order they were registered) and reads the advertising
// configuration that the kit's start-up made. Until the configuration is ready, and for the whole
// run when the watchdog blocked ads, every request is refused: IsVideoReady and canWatchVideo are
// false, ShowRewardedVideo and the interstitials broadcast "MESSAGE_ADSDK_CANCEL_EVENT".
//
// Adapter events reach OnAdEvent on the main thread and are broadcast as "MESSAGE_ADSDK_EVENT"
// (AdBase*, AdBase::AdEvent) one frame later, in the order they came. A rewarded video's callback
// is bound to the adapter that was asked to show it: it runs once, on that adapter's
// rewardvideo_finished; a close from that adapter without a finish drops it. At most
// showVideoTimes rewarded videos are shown per run.
//
// Pause and resume come from one forwarder (the game's ad glue). OnResume acts only after an
// OnPause, and offers a resume advertisement only when "video_menu" is set, the pause lasted at
// least that many minutes on the steady clock, and the pause was not one of our own full-screen
// advertisements covering the game.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "sdk/ads/AdBase.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace VantorSDK {

class AdConfig;
class SelfAdQuitDialog;
struct SelfAdIconData;

class AdSdk : public engine::Singleton<AdSdk> {
public:
    static constexpr const char* MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
    static constexpr const char* MESSAGE_ADSDK_CANCEL_EVENT = "MESSAGE_ADSDK_CANCEL_EVENT";
    static constexpr const char* MESSAGE_ADSDK_INIT = "MESSAGE_ADSDK_INIT";
    static constexpr const char* MESSAGE_ADSDK_OPEN_ADS_LOADED = "MESSAGE_ADSDK_OPEN_ADS_LOADED";
    static constexpr const char* MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";
    static constexpr const char* kLastDTKey = "lastDT";

    using RewardCallback = std::function<void()>;

    std::vector<std::unique_ptr<AdBase>> adList;
    AdBase* currentBanner = nullptr;
    int PopVideoTimes = 0;
    engine::Ref<engine::GameObject> canvasGo;
    std::shared_ptr<AdConfig> adConfig;
    bool showSelfAd = false;
    bool isAdInited = false;
    bool showBanner = true;
    int switchMenu = 1;
    int adAfterRate = 0;
    std::string email;
    int redirectType = 0;
    double pauseDT = 0;  // steady-clock seconds of the last pause
    int64_t lastDT = 0;  // UTC seconds of the last resume or menu video (stored as ISO-8601 UTC)
    bool mute = false;

    AdSdk();
    ~AdSdk() override;

    void Update() override;

    // Start-up and registration.
    void InitWidgets(engine::GameObject* canvas);
    // First call: remembers the canvas and takes the configuration (ready or not yet); later calls
    // move the adapters under the new canvas.
    void InitAds(engine::GameObject* canvas, std::shared_ptr<AdConfig> config = nullptr);
    // The configuration became ready: redirects, the skip rule, then one provider a frame.
    void OnConfigReady();
    void SetAdList(std::unique_ptr<AdBase> adapter);
    void OnAdEvent(AdBase* adapter, AdBase::AdEvent event);

    bool IsAdConfInited() const;
    bool IsShowProvider(const std::string& name) const;
    std::string GetOnlineParam(const std::string& key) const;

    // Banners.
    void ShowBanner();
    void HideBanner();
    void DoShowBanner();
    void DoHideBanner();

    // Interstitials.
    bool CanShowInterstitial(int times);
    void ShowSmartInterstitial(int times);
    void ShowInterstitial();
    // Stops an interstitial still in its pre-show wait (its opportunity ended).
    static void CancelPendingShow();
    // An interstitial opportunity of the game ended: a pending show is dropped, and an adapter
    // that was asked to show but never opened no longer holds the banner back.
    void EndOpportunity();

    // Rewarded videos.
    bool IsVideoReady() const;
    bool canWatchVideo() const;
    void ShowRewardedVideo(RewardCallback callback);
    void ShowSwitchMenuVideo();

    void OnPause();
    void OnResume();

    void ShowRate();
    // The exit action: the self-promotion's exit dialog when it has a unit for "quit" whose picture
    // shows, else the plain exit window, else straight to the back.
    void ShowQuit();
    bool IsShowingQuitDialog() const;
    bool IsShowingMoreDialog() const { return uiMoreShowing_; }
    void SetUIMoreState(bool showing) { uiMoreShowing_ = showing; }
    engine::Ref<SelfAdQuitDialog> uiQuitDialog;
    // The self-promotion of a tapped icon, shown by the "own" adapter.
    void ShowSelfAd(const SelfAdIconData& icon, bool portrait);
    bool IsShowSelfAd() const;
    bool IsShowRewardBoard() const;
    void SetMute() { mute = true; }

    // Remote getters ("app_opts" and the rest).
    int GetRatePopTimes() const;
    bool IsForceRedirect();
    int GetRedirectType();
    std::string GetRedirectUrl() const;
    bool IsSkipAd() const;
    // "ad_loading", clamped to [0, 3] s; 1 when absent or unparsable.
    double GetAdLoadingDuration() const;
    bool GetVideoSwitch() const { return switchMenu == 1; }
    bool GetAdAfterRated() const { return adAfterRate == 1; }
    std::string GetContactEmail() const { return email; }
    bool IsFilterIp() const;
    std::string GetCheckUrl() const;
    std::vector<int> GetNotificationContent() const;

    // A full-screen advertisement was asked to show and has not closed yet.
    bool fullScreenShowing() const { return fullScreen_ != nullptr; }
    const AdBase* showingAdapter() const { return showing_; }
    // The adapter whose rewarded video holds the callback, or nullptr.
    const AdBase* rewardAdapter() const { return rewardAdapter_; }

    // The self-promotion side, set when it exists: makes the "own" adapter, says whether it has
    // something to show, and whether the reward board is ready.
    static inline std::function<std::unique_ptr<AdBase>()> makeSelfAdWrapper;
    static inline std::function<bool()> selfAdReady;
    static inline std::function<bool()> rewardBoardReady;

    // The weighted choice: the first entry whose running sum of weights exceeds r, r uniform in
    // [0, sum); -1 when the sum is 0. Weights are clamped to [0, 10^6] and summed in 64 bits.
    static int WeightedChoice(const std::vector<int64_t>& weights, engine::Random& random);
    // The source of the choices and waits (the program's unless a test sets one; not owned).
    static inline engine::Random* random = nullptr;

private:
    struct Relay {
        AdBase* adapter;
        AdBase::AdEvent event;
    };

    bool WatchDogBad(bool cancel) const;
    bool ConfigReady() const;
    bool BlockedByRating() const;
    void Cancel() const;
    void Broadcast(AdBase* adapter, AdBase::AdEvent event);
    void RegisterProviders();
    void ReadAppOpts();
    bool Owns(const AdBase* adapter) const;
    engine::Random& Rng() const;
    void SaveLastDT();
    void LoadLastDT();

    std::vector<Relay> pending_;
    AdBase* showing_ = nullptr;     // asked to show a full-screen advertisement
    AdBase* fullScreen_ = nullptr;  // said it opens; covers the game until its close
    AdBase* rewardAdapter_ = nullptr;
    RewardCallback rewardCallback_;
    bool paused_ = false;
    bool pausedByOwnAd_ = false;
    bool configStarted_ = false;
    bool uiMoreShowing_ = false;
};

}  // namespace VantorSDK
