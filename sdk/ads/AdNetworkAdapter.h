// The part the network adapters share: their network's client and its reports, handed to the main thread.
#pragma once

// Reports of the client may come on any thread: the listener only posts them to the main-thread
// queue, and they are handled when the mediation core drains it (every frame), as long as this
// adapter lives. A report of a load that is no longer the format's current one (a late report of an
// older request) is dropped and logged.
//
// A rewarded video's two reports may come in either order; FinishVideo pairs them so that
// rewardvideo_finished is raised once, before the close, when the video was watched to its end,
// and not at all when it was closed early.
//
// ad_will_open is raised when the network reports that the advertisement opens (not when it is
// asked to show), so a show that never appears leaves the game's 5-s release timer running.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/AdNetworkClient.h"
#include "sdk/ads/AdBase.h"

namespace VantorSDK {

class AdNetworkAdapter : public AdBase {
public:
    AdNetworkAdapter();
    ~AdNetworkAdapter() override;

    void OnInit() override;
    engine::AdNetworkClient* client() const { return client_.get(); }
    // The current request of a format (0: none).
    uint64_t request(engine::AdFormat format) const { return requests_[static_cast<int>(format)]; }

protected:
    // Opens the network's client and initialises it (once); false when the network cannot run here.
    bool StartClient();
    // Loads the format with the unit id; false (nothing asked) for an empty id.
    bool LoadUnit(engine::AdFormat format, const std::string& unitId);

    virtual void OnClientInitialized(bool /*ok*/, const std::string& /*message*/) {}
    virtual void OnLoaded(engine::AdFormat format) = 0;
    virtual void OnLoadFailed(engine::AdFormat format, const std::string& message) = 0;
    virtual void OnOpened(engine::AdFormat format) = 0;
    virtual void OnShowFailed(engine::AdFormat format, const std::string& message);
    virtual void OnClosed(engine::AdFormat format, bool completed) = 0;
    virtual void OnRewarded() {}
    // The close of a rewarded video, after any finish it earned.
    virtual void OnVideoClosed() = 0;

    // The pairing of a rewarded video's reward and close (see above); MarkVideoShown when it shows.
    void MarkVideoShown();
    void VideoRewarded();
    void VideoClosed(bool completed);
    bool getReward = false;
    bool hasRewardClosed = false;

    std::unique_ptr<engine::AdNetworkClient> client_;
    bool clientStarted_ = false;

private:
    void Finish();
    // Runs work on the main thread while this adapter lives, for the report of that request.
    void Post(engine::AdFormat format, uint64_t request, bool anyRequest, std::function<void()> work);

    uint64_t requests_[3] = {0, 0, 0};
    uint64_t shownVideo_ = 0;
    bool closeWaitsForReward_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace VantorSDK
