// The wand's rewarded video served by the advertising kit's mediation core.
#pragma once

// Lives on the main screen's canvas and is the video the fetch dialog offers while it exists (a
// test may install its own over it). "Can watch" is the kit's whole verdict: the watchdog, the
// video switch, the run's cap and a loaded video. The kit hands over only a finished video; a close
// of the video shown before its end, or the kit's refusal, tells the dialog that nothing was earned.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "goals/RewardedVideo.h"

namespace VantorGame {

class KitRewardedVideo : public engine::Behaviour, public RewardedVideo {
public:
    void Awake() override;
    void OnDestroy() override;

    bool IsVideoReady() const override;
    bool CanWatchVideo() const override;
    void ShowRewardedVideo(std::function<void(bool watched)> done) override;

private:
    void Finish(bool watched);

    std::function<void(bool)> done_;
    // The kit's bus keeps its listeners for the whole run: they check that this one is still there.
    std::shared_ptr<KitRewardedVideo*> alive_;
};

}  // namespace VantorGame
