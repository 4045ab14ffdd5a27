// The rewarded video the wand's fetch dialog offers, as the game needs it from the advertising kit.
#pragma once

// Install() points the dialog at the kit's video (or a test's scripted one); with none installed
// no video is ever ready, so the dialog only shows its alert.

#include <functional>

namespace VantorGame {

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // A video is loaded and may be shown now.
    virtual bool IsVideoReady() const = 0;
    // Advertising may run at all (the watchdog's verdict, the kit's switch, the day's cap) and a
    // video is ready.
    virtual bool CanWatchVideo() const = 0;
    // Shows the video; done(true) once it was watched to the end, done(false) when it was closed
    // early or failed. done runs on the main thread, once.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> done) = 0;

    static RewardedVideo* Current() { return current_; }
    static void Install(RewardedVideo* video) { current_ = video; }

private:
    static inline RewardedVideo* current_ = nullptr;
};

}  // namespace VantorGame
