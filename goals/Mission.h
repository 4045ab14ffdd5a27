// One loaded goal row: what advances it, its target and limit, its day set, group and reward.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"
#include "goals/MissionCsv.h"
#include "goals/MissionType.h"

namespace VantorGame {

// Read-only once loaded. Stored inside a held goal as JSON, members in this order, the two
// enumerations as numbers; a stored copy only lends its id (the row is looked up again at load).
struct Mission {
    // Where the goal is played; the same numbers as the controller's game type.
    enum class GameType : int32_t { normal = 0, daily = 1 };

    std::string id;
    int32_t typeId = 0;
    int32_t baseNum = 0;
    int32_t expectNum = 0;
    int32_t codeNum = 0;
    int32_t difficulty = 0;
    int32_t rewardValue = 0;
    int32_t category = 0;
    std::string description;
    MissionType type = MissionType::WINNINGSTEAK;
    GameType gameType = GameType::normal;

    // A row of the table: a typeId outside the kinds gives WINNINGSTEAK, a category other than 1 a
    // normal game.
    static Mission FromCsv(const MissionCsv& row);
    // The id as an integer for analytics; 0 when it is not a decimal number.
    int IdNumber() const;
};
FH_JSON_RECORD(Mission, id, typeId, baseNum, expectNum, codeNum, difficulty, rewardValue, category, description, type,
               gameType)

}  // namespace VantorGame
