/*
 * Turns the kit's separate signals into one answer for whoever asked for the video.
 * ShowRewardedVideo stores the callback in done_; then the finished video answers true, while a
 * close or a cancel answers false. The first signal to arrive empties done_ through Finish, and
 * later ones find it empty and do nothing.
 */
#include "game/KitRewardedVideo.h"

#include <spdlog/spdlog.h>

#include "sdk/ads/AdBase.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/bus/PubSub.h"

namespace VantorGame {

using VantorSDK::AdBase;
using VantorSDK::AdSdk;

void KitRewardedVideo::Awake() {
    // The listeners hold weak references to this pointer, so they can outlive the object without
    // touching it.
    alive_ = std::make_shared<KitRewardedVideo*>(this);
    std::weak_ptr<KitRewardedVideo*> alive = alive_;
    try {
        VantorSDK::PubSub::AddListener<AdBase*, AdBase::AdEvent>(
            AdSdk::MESSAGE_ADSDK_EVENT,
            VantorSDK::BusListener<AdBase*, AdBase::AdEvent>(this, [alive](AdBase* adapter, AdBase::AdEvent event) {
                auto self = alive.lock();
                if (!self || !*self || !(*self)->done_) return;
                const bool closed = event == AdBase::AdEvent::rewardvideo_closed || event == AdBase::AdEvent::ad_closed;
                // The kit drops the reward of a video that closes before it finished.
                const AdSdk* kit = AdSdk::Instance();
                // Another adapter's close, such as that of a different ad, must not end the wait
                // for this video.
                if (closed && kit && adapter && adapter == kit->rewardAdapter()) (*self)->Finish(false);
            }));
        VantorSDK::PubSub::AddListener(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, VantorSDK::BusListener<>(this, [alive] {
                                           auto self = alive.lock();
                                           if (self && *self && (*self)->done_) (*self)->Finish(false);
                                       }));
    } catch (const std::exception& e) {
        // A failure here is logged and the video is still installed below; the callback given to
        // the kit can still report a finished one.
        spdlog::error("fernhollow: the wand's video cannot follow the advertising kit: {}", e.what());
    }
    if (!RewardedVideo::Current()) RewardedVideo::Install(this);
}

void KitRewardedVideo::OnDestroy() {
    if (alive_) *alive_ = nullptr;
    alive_.reset();
    // Clears the place only if it is still held by this object, so one installed over it stays.
    if (RewardedVideo::Current() == this) RewardedVideo::Install(nullptr);
}

bool KitRewardedVideo::IsVideoReady() const {
    const AdSdk* kit = AdSdk::Instance();
    return kit && kit->IsVideoReady();
}

bool KitRewardedVideo::CanWatchVideo() const {
    const AdSdk* kit = AdSdk::Instance();
    return kit && kit->canWatchVideo();
}

void KitRewardedVideo::ShowRewardedVideo(std::function<void(bool watched)> done) {
    AdSdk* kit = AdSdk::Instance();
    if (!kit) {
        if (done) done(false);
        return;
    }
    // Stored before the kit is called, so that a refusal sent during the call finds it.
    done_ = std::move(done);
    std::weak_ptr<KitRewardedVideo*> alive = alive_;
    kit->ShowRewardedVideo([alive] {
        if (auto self = alive.lock(); self && *self && (*self)->done_) (*self)->Finish(true);
    });
}

void KitRewardedVideo::Finish(bool watched) {
    // Emptied before the call, so that a callback which starts another video does not have its new
    // done_ wiped.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(watched);
}

}  // namespace VantorGame
