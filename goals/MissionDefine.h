// The game-bus messages that advance daily goals, one per goal kind (their texts are the bus's own).
#pragma once

#include <array>

#include "goals/MissionType.h"
#include "presentation/MessageDefine.h"

namespace VantorGame {

struct MissionDefine {
    static constexpr const char* WINNINGSTEAK = MessageDefine::WINNING_STREAK;
    static constexpr const char* COLLECTINGCARD = MessageDefine::COLLECTING_CARD;
    static constexpr const char* DAILYCHALLENG = MessageDefine::DAILY_CHALLENGE;
    static constexpr const char* ORDINAYTOTALVEVTOR = MessageDefine::ORDINARY_VICTORY;
    static constexpr const char* TIMELIMITTOTALVECTOR = MessageDefine::TIME_LIMIT_VICTORY;
    static constexpr const char* VIDEOABS = MessageDefine::VIDEO_ADS;
    static constexpr const char* TOTALOPENING = MessageDefine::TOTAL_OPENING;
    static constexpr const char* LIMITSTEPTOTALVECTOR = MessageDefine::STEP_LIMIT_VICTORY;
    static constexpr const char* THREECARDTOTALVICTORY = MessageDefine::THREE_CARD_VICTORY;
    // The goals button's animation: two triggers.
    static constexpr const char* GOAL_ANIM = MessageDefine::GOAL_ANIM;

    // The message of each kind, indexed by its value.
    static constexpr std::array<const char*, 9> kMessages = {
        WINNINGSTEAK, COLLECTINGCARD, DAILYCHALLENG,        ORDINAYTOTALVEVTOR,   TIMELIMITTOTALVECTOR,
        VIDEOABS,     TOTALOPENING,   LIMITSTEPTOTALVECTOR, THREECARDTOTALVICTORY};
};

}  // namespace VantorGame
