// The kinds of daily goal, each advanced by one game-bus message.
#pragma once

#include <cstdint>

namespace VantorGame {

// Stored and read as numbers (the table's typeId); a value outside 0..8 reads as WINNINGSTEAK.
enum class MissionType : int32_t {
    WINNINGSTEAK = 0,
    COLLECTINGCARD = 1,
    DAILYCHALLENG = 2,
    ORDINAYTOTALVEVTOR = 3,
    TIMELIMITTOTALVECTOR = 4,
    VIDEOABS = 5,
    TOTALOPENING = 6,
    LIMITSTEPTOTALVECTOR = 7,
    THREECARDTOTALVICTORY = 8,
};

}  // namespace VantorGame
