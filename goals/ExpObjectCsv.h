// One row of the experience table "Levels/Exp": a medal level, the stars it needs and its picture.
#pragma once

#include <cstdint>
#include <string>

namespace VantorGame {

struct ExpObjectCsv {
    std::string id;
    int32_t level = 0;
    int32_t expValue = 0;
    int32_t medal = 0;  // the picture "medal_lv{medal}"
};

}  // namespace VantorGame
