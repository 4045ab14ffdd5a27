/*
 * Converts table rows into goals and goal ids into numbers.
 */
#include "goals/Mission.h"

#include <charconv>

namespace VantorGame {

Mission Mission::FromCsv(const MissionCsv& row) {
    Mission m;
    m.id = row.id;
    m.typeId = row.typeId;
    m.baseNum = row.baseNum;
    m.expectNum = row.expectNum;
    m.codeNum = row.codeNum;
    m.difficulty = row.difficulty;
    m.rewardValue = row.rewardValue;
    m.category = row.category;
    m.description = row.description;
    // typeId keeps the raw figure even when the kind falls back: 12 stays 12 beside WINNINGSTEAK.
    m.type = row.typeId >= 0 && row.typeId <= 8 ? static_cast<MissionType>(row.typeId) : MissionType::WINNINGSTEAK;
    m.gameType = row.category == 1 ? GameType::daily : GameType::normal;
    return m;
}

// The whole id must parse: "17" gives 17, but "17a", an empty id or one too large for int gives 0.
int Mission::IdNumber() const {
    int value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    return ec == std::errc() && end == id.data() + id.size() ? value : 0;
}

}  // namespace VantorGame
