// Takes an interstitial opportunity before each new or restarted game and releases the game when it is over.
#pragma once

// The game runs WaitForInterstitial before it deals or restarts, then waits until isFinished. An
// opportunity ends when the advertisement closed (OnAdClosed), when the cancel message
// "MESSAGE_ADSDK_CANCEL_EVENT" arrives (the mediation refused or had nothing to show), when the
// program returns from the background, or 5 s after the request (the routine tagged "cancel_ads"
// broadcasts the cancel message). Refused opportunities release the game one frame later.
//
// Only the adapter the mediation core chose for this opportunity (its "interstitial_opened") ends it
// by its close; once that adapter's advertisement opens ("ad_will_open") the 5-s timer stops and a
// late cancel message no longer ends it: its close does (or the return from the pause path).
//
// The mediation core answers through SetMediation. Without one the controller behaves as with a
// kit that has not started: every opportunity is refused and the game goes on at once; nothing is
// shown and nothing is reported as shown.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}

namespace VantorSDK {

class UIDialog;

class InterstitalController : public engine::Singleton<InterstitalController> {
public:
    static constexpr const char* CANCEL_EVENT = "MESSAGE_ADSDK_CANCEL_EVENT";
    static constexpr const char* CANCEL_TAG = "cancel_ads";
    static constexpr const char* LOADING_TEMPLATE = "UILoadingAds";
    static constexpr double CANCEL_SECONDS = 5.0;
    static constexpr double POLL_SECONDS = 0.1;
    static constexpr double DEFAULT_AD_LOADING_SECONDS = 1.0;

    // The mediation core's side of an opportunity; an empty member refuses / does nothing.
    struct Mediation {
        std::function<bool(int times)> canShowInterstitial;
        std::function<void(int times)> showSmartInterstitial;
        // "app_opts" / "ad_loading": the loading pause before the request (default 1 s).
        std::function<double()> adLoadingSeconds;
        // The opportunity is over (a pending show is dropped).
        std::function<void()> endOpportunity;
    };

    int times = 0;
    engine::Ref<UIDialog> uiLoadingAds;
    bool isWaitingForAd = false;
    bool isInited = false;
    static inline bool isFinished = false;

    // The screen bars' "show the banner again", called when an opportunity is over.
    std::function<void()> onShowBanner;

    InterstitalController();
    ~InterstitalController() override;

    // Once per run: makes the loading overlay under parent (unless one was set) and listens for the
    // cancel message.
    void Init(engine::GameObject* parent);
    void SetMediation(Mediation mediation) { mediation_ = std::move(mediation); }

    // Run by the game before it deals or restarts; ends once the opportunity is over, after callback.
    engine::Routine WaitForInterstitial(std::function<void()> callback);
    engine::Routine ShowInterstitial();
    static engine::Routine DoWaitFor(double seconds, std::function<void()> callback);

    // The mediation core's advertising events for the interstitial on screen.
    void OnAdClosed();
    void OnAdWillOpen();
    // An advertising event of the kit's bus ("MESSAGE_ADSDK_EVENT"); adapter identifies its sender.
    void OnAdEvent(const void* adapter, int event);
    void OnApplicationPause(bool paused) override;

private:
    void Listen();
    void OnCancel();
    void ShowOverlay();
    void CloseOverlay();

    Mediation mediation_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool listening_ = false;
    bool active_ = false;
    bool opened_ = false;
    const void* chosen_ = nullptr;
};

}  // namespace VantorSDK
