// The stages of the "rateNotice" setting: the one place the rating prompts' numbers are defined.
#pragma once

namespace VantorGame {

struct RateNotice {
    static constexpr int kOff = 0;    // the player chose to rate: no prompt again
    static constexpr int kFirst = 1;  // a new player's value, before any prompt
    // The star box's later stage; nothing moves the setting there.
    static constexpr int kStarSecond = 5;
    // The rate-tip box moves the setting from its first stage to its second and then its last.
    static constexpr int kTipFirst = 2;
    static constexpr int kTipSecond = 7;
    static constexpr int kLast = 10;
};

}  // namespace VantorGame
