#include "sdk/ads/AdNetworkAdapter.h"

#include "engine/core/MainThreadQueue.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

using engine::AdFormat;

AdNetworkAdapter::AdNetworkAdapter() = default;
AdNetworkAdapter::~AdNetworkAdapter() { *alive_ = false; }

void AdNetworkAdapter::Post(AdFormat format, uint64_t request, bool anyRequest, std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    engine::MainThreadQueue::Shared().Post([this, alive, format, request, anyRequest, work = std::move(work)] {
        auto a = alive.lock();
        if (!a || !*a) return;
        if (!anyRequest && request != requests_[static_cast<int>(format)]) {
            VantorUtils::Log("AdSdk " + ToString() + " dropped a late report of an older request");
            return;
        }
        work();
    });
}

bool AdNetworkAdapter::StartClient() {
    if (clientStarted_) return client_ != nullptr;
    clientStarted_ = true;
    client_ = engine::AdNetworkClient::Open(ToString());
    if (!client_->IsSupported()) {
        VantorUtils::Log("AdSdk " + ToString() + " cannot be initialised: the platform is not supported");
        client_.reset();
        return false;
    }
    engine::AdNetworkListener l;
    l.initialized = [this](bool ok, const std::string& message) {
        Post(AdFormat::Banner, 0, true, [this, ok, message] { OnClientInitialized(ok, message); });
    };
    l.loaded = [this](AdFormat f, uint64_t id) { Post(f, id, false, [this, f] { OnLoaded(f); }); };
    l.loadFailed = [this](AdFormat f, uint64_t id, const std::string& message) {
        Post(f, id, false, [this, f, message] { OnLoadFailed(f, message); });
    };
    l.opened = [this](AdFormat f, uint64_t id) { Post(f, id, false, [this, f] { OnOpened(f); }); };
    l.showFailed = [this](AdFormat f, uint64_t id, const std::string& message) {
        Post(f, id, false, [this, f, message] { OnShowFailed(f, message); });
    };
    // The reward and close of a video belong to the video shown, even when a new load has begun.
    l.rewarded = [this](uint64_t id) {
        Post(AdFormat::Rewarded, id, true, [this, id] {
            if (id == shownVideo_) OnRewarded();
        });
    };
    l.closed = [this](AdFormat f, uint64_t id, bool completed) {
        Post(f, id, f == AdFormat::Rewarded, [this, f, id, completed] {
            if (f == AdFormat::Rewarded && id != shownVideo_) return;
            OnClosed(f, completed);
        });
    };
    client_->Initialize(appKey, std::move(l));
    return true;
}

void AdNetworkAdapter::OnInit() {
    StartClient();
    AdBase::OnInit();
}

bool AdNetworkAdapter::LoadUnit(AdFormat format, const std::string& unitId) {
    if (unitId.empty()) {
        VantorUtils::Log("AdSdk " + ToString() + " has no unit id for this format: not requested");
        return false;
    }
    if (!client_) return false;
    engine::AdRequest request;
    request.unitId = unitId;
    request.nonPersonalised = NonPersonalised();
    const uint64_t id = client_->Load(format, request);
    requests_[static_cast<int>(format)] = id;
    return id != 0;
}

void AdNetworkAdapter::OnShowFailed(AdFormat format, const std::string& message) {
    VantorUtils::Log("AdSdk " + ToString() + " show failed: " + message);
    // The game waits for the close of what it asked to show: a failed show ends it the same way.
    if (format == AdFormat::Interstitial) interstitialLoaded = false;
    SafeCallback(AdEvent::ad_closed);
    RetryLoad(format == AdFormat::Interstitial ? Format::Interstitial : Format::Video);
}

void AdNetworkAdapter::MarkVideoShown() {
    shownVideo_ = request(AdFormat::Rewarded);
    getReward = hasRewardClosed = closeWaitsForReward_ = false;
}

void AdNetworkAdapter::VideoRewarded() {
    getReward = true;
    if (!hasRewardClosed) return;
    Finish();
    if (closeWaitsForReward_) {
        closeWaitsForReward_ = false;
        OnVideoClosed();
    }
}

void AdNetworkAdapter::VideoClosed(bool completed) {
    hasRewardClosed = true;
    if (getReward) {
        Finish();
    } else if (completed) {
        // Watched to the end: the reward report is on its way; the close follows it.
        closeWaitsForReward_ = true;
        return;
    }
    OnVideoClosed();
}

void AdNetworkAdapter::Finish() {
    SafeCallback(AdEvent::rewardvideo_finished);
    getReward = hasRewardClosed = false;
}

}  // namespace VantorSDK
