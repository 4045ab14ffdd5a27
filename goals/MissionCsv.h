// One row of the goal table "Levels/missions", as its columns name it.
#pragma once

#include <cstdint>
#include <string>

namespace VantorGame {

struct MissionCsv {
    std::string id;
    int32_t typeId = 0;
    int32_t baseNum = 0;
    int32_t expectNum = 0;
    int32_t codeNum = 0;
    int32_t difficulty = 0;
    int32_t rewardValue = 0;
    std::string description;
    int32_t category = 0;
};

}  // namespace VantorGame
