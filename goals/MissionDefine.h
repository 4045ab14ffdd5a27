// The names of the game-bus messages that advance daily goals, one per goal kind.
#pragma once

#include <array>

#include "goals/MissionType.h"

namespace VantorGame {

struct MissionDefine {
    static constexpr const char* WINNINGSTEAK = "WinningSteak";
    static constexpr const char* COLLECTINGCARD = "CollectingCard";  // int +1 or -1
    static constexpr const char* DAILYCHALLENG = "DailyChallenge";
    static constexpr const char* ORDINAYTOTALVEVTOR = "OrdinaryCumulativeVictory";
    static constexpr const char* TIMELIMITTOTALVECTOR = "TimeLimitAccumulatesVictories";  // int seconds
    static constexpr const char* VIDEOABS = "VideoAds";
    static constexpr const char* TOTALOPENING = "TotalOpening";
    static constexpr const char* LIMITSTEPTOTALVECTOR = "LimitingStepTotalVictory";  // int moves
    static constexpr const char* THREECARDTOTALVICTORY = "3CardTotalVictory";
    // The goals button's animation: two triggers.
    static constexpr const char* GOAL_ANIM = "uibuttonGoalanim";

    // The message of each kind, indexed by its value.
    static constexpr std::array<const char*, 9> kMessages = {
        WINNINGSTEAK, COLLECTINGCARD, DAILYCHALLENG,        ORDINAYTOTALVEVTOR,   TIMELIMITTOTALVECTOR,
        VIDEOABS,     TOTALOPENING,   LIMITSTEPTOTALVECTOR, THREECARDTOTALVICTORY};
};

}  // namespace VantorGame
