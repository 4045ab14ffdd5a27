// One entry of a deal list: the deal's identifier, its deal line and (winning list) its difficulty level.
#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace VantorGame {

struct LevelItem {
    int id = 0;
    std::string data;
    float lv = 0;
};
FH_JSON_RECORD(LevelItem, id, data, lv)

}  // namespace VantorGame
