/*
 * Runs one interstitial opportunity as two cooperating routines. ShowInterstitial asks the
 * mediation, shows the loading overlay, starts the delayed show and the cancel timer, then sleeps
 * until isWaitingForAd clears; WaitForInterstitial polls isFinished and then lets the game go on.
 * Bus messages and the application's resume change those flags from outside the routines.
 */
#include "sdk/ads/InterstitalController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Format.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/UIDialog.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

InterstitalController::InterstitalController() = default;

// The bus listeners test this flag before they touch the controller, so a message sent after its
// destruction does nothing.
InterstitalController::~InterstitalController() { *alive_ = false; }

void InterstitalController::Listen() {
    if (listening_) return;
    listening_ = true;
    // The kit's bus keeps its listeners for the whole process; this one outlives no controller.
    std::weak_ptr<bool> alive = alive_;
    PubSub::AddListener<>(CANCEL_EVENT, BusListener<>(this, [this, alive] {
                              if (auto a = alive.lock(); a && *a) OnCancel();
                          }));
    PubSub::AddListener<AdBase*, AdBase::AdEvent>(
        AdSdk::MESSAGE_ADSDK_EVENT,
        BusListener<AdBase*, AdBase::AdEvent>(this, [this, alive](AdBase* a, AdBase::AdEvent e) {
            // The adapter travels on as a bare address, which OnAdEvent only compares and does not
            // dereference.
            if (auto live = alive.lock(); live && *live) OnAdEvent(a, static_cast<int>(e));
        }));
}

void InterstitalController::Init(engine::GameObject* parent) {
    if (isInited) return;
    isWaitingForAd = true;
    isInited = true;
    isFinished = false;
    if (!uiLoadingAds) uiLoadingAds.reset(UIDialog::Create<UIDialog>(parent, LOADING_TEMPLATE));
    Listen();
}

void InterstitalController::OnAdEvent(const void* adapter, int event) {
    if (!active_) return;
    switch (static_cast<AdBase::AdEvent>(event)) {
        case AdBase::AdEvent::interstitial_opened:
            // The first adapter to report is kept for the whole opportunity. Until then chosen_ is
            // null, so an ad_will_open from an adapter is ignored.
            if (!chosen_) chosen_ = adapter;
            break;
        case AdBase::AdEvent::ad_will_open:
            if (adapter != chosen_ || opened_) break;
            opened_ = true;
            OnAdWillOpen();
            engine::Routines::StopTag(CANCEL_TAG);
            break;
        case AdBase::AdEvent::ad_closed:
            if (adapter == chosen_) OnAdClosed();
            break;
        default: break;
    }
}

// The cancel message is shared with refused rewarded videos, so it can arrive with no opportunity
// running. The flags it sets then are reset when ShowInterstitial starts.
void InterstitalController::OnCancel() {
    // The advertisement is on screen: only its close (or the return from the pause) ends it.
    if (active_ && opened_) return;
    CloseOverlay();
    isWaitingForAd = false;
    isFinished = true;
}

void InterstitalController::OnAdClosed() {
    VantorUtils::Log("AdSdk AdEvent ad_closed");
    OnCancel();
}

void InterstitalController::OnAdWillOpen() { VantorUtils::Log("AdSdk AdEvent ad_will_open"); }

void InterstitalController::OnApplicationPause(bool paused) {
    // Clears the flag directly instead of going through OnCancel, whose guard would hold while an
    // advertisement is open. ShowInterstitial then wakes and sets isFinished itself.
    if (!paused) isWaitingForAd = false;
}

void InterstitalController::ShowOverlay() {
    if (UIDialog* overlay = uiLoadingAds.get()) overlay->Show();
}

void InterstitalController::CloseOverlay() {
    if (UIDialog* overlay = uiLoadingAds.get()) overlay->Close();
}

engine::Routine InterstitalController::WaitForInterstitial(std::function<void()> callback) {
    VantorUtils::Log("start interstitial");
    engine::Routines::Start(gameObject(), ShowInterstitial());
    for (;;) {
        // The wait comes before the test because isFinished may still be true from the previous
        // opportunity until ShowInterstitial resets it.
        co_await engine::Seconds(POLL_SECONDS);
        if (!isFinished) continue;
        // Needed after a return from the background, which ends the wait without closing the
        // overlay.
        CloseOverlay();
        if (onShowBanner) onShowBanner();
        if (callback) callback();
        co_return;
    }
}

engine::Routine InterstitalController::ShowInterstitial() {
    Listen();
    VantorUtils::Log("request interstitial");
    isFinished = false;
    isWaitingForAd = true;
    active_ = true;
    opened_ = false;
    chosen_ = nullptr;
    const double loading = mediation_.adLoadingSeconds ? mediation_.adLoadingSeconds() : DEFAULT_AD_LOADING_SECONDS;
    // Counted before the mediation is asked, so refused opportunities also advance the number it
    // receives.
    ++times;
    VantorUtils::Log(engine::Format("request interstitial times {0}", times));
    const int64_t startFrame = engine::Time::frameCount();
    const double startTime = engine::Time::unscaledTime();
    auto over = [startFrame, startTime, this] {
        VantorUtils::Log(engine::Format("interstitial opportunity {0} over after {1} frames ({2} s)", times,
                                        engine::Time::frameCount() - startFrame,
                                        engine::Time::unscaledTime() - startTime));
    };

    if (!mediation_.canShowInterstitial || !mediation_.canShowInterstitial(times)) {
        PubSub::Broadcast(CANCEL_EVENT);
        co_await engine::NextFrame();
        isWaitingForAd = false;
        isFinished = true;
        active_ = false;
        engine::Routines::StopTag(CANCEL_TAG);
        over();
        co_return;
    }

    VantorUtils::Log(engine::Format("show interstitial duration {0}", loading));
    ShowOverlay();
    // Copied so that the delayed show passes the number of this opportunity even if times changes
    // meanwhile.
    const int opportunity = times;
    auto show = [this, opportunity] {
        if (mediation_.showSmartInterstitial) mediation_.showSmartInterstitial(opportunity);
    };
    engine::RoutineHandle pendingShow;
    if (loading > 0) {
        pendingShow = engine::Routines::Start(gameObject(), DoWaitFor(loading, [show] {
                                                  VantorUtils::Log("show smart interstitial");
                                                  show();
                                              }));
    } else {
        show();
    }
    // The timer runs alongside the loading pause, not after it: with a pause of 1 s, the
    // advertisement has about 4 s left to open before the cancel message goes out.
    engine::Routines::Start(gameObject(), DoWaitFor(CANCEL_SECONDS, [] { PubSub::Broadcast(CANCEL_EVENT); }),
                            CANCEL_TAG);

    co_await engine::Until([this] { return !isWaitingForAd; });
    isFinished = true;
    // Cleared before the mediation is told, so advertising events that arrive from here on are
    // ignored until the next opportunity.
    active_ = false;
    opened_ = false;
    chosen_ = nullptr;
    // An opportunity that ended before the loading pause did not ask for its advertisement, and
    // one that ended in the mediation's random pre-show wait drops that show.
    pendingShow.Stop();
    engine::Routines::StopTag(CANCEL_TAG);
    if (mediation_.endOpportunity) mediation_.endOpportunity();
    over();
}

// Both parameters are taken by value, so the routine keeps its own copies while suspended, after
// the caller's lambda is gone.
engine::Routine InterstitalController::DoWaitFor(double seconds, std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    if (callback) callback();
}

}  // namespace VantorSDK
