/*
 * Holds the player's goals in memory and keeps them in step with both the store and the goal
 * table. Init parses the stored record, binds each goal to its current row and writes the result
 * back, so MissionControl has to be loaded first. Afterwards callers change the list in place and
 * call Store or Stage.
 */
#include "goals/MissionData.h"

#include <spdlog/spdlog.h>

#include "engine/data/JsonRecord.h"
#include "goals/MissionControl.h"
#include "settings/GameSaveData.h"

namespace VantorGame {

void MissionData::Awake() {
    save_ = {};
    due_ = false;
}

void MissionData::Init() {
    save_ = {};
    due_ = false;
    const std::string text = GameSaveData::Get().Load(userMission);
    if (!text.empty()) {
        if (auto loaded = engine::FromJson<DataUserMissionSave>(text)) {
            save_ = std::move(*loaded);
        } else {
            spdlog::error("fernhollow: the stored {} cannot be read; the goals are allotted anew", userMission);
            due_ = true;
        }
    }
    const MissionControl& table = MissionControl::Get();
    std::vector<MissionSetting> kept;
    for (MissionSetting& held : save_.missions) {
        const Mission* row = table.Find(held.data.id);
        if (!row) {
            spdlog::warn("fernhollow: held goal '{}' is no longer in the goal table; it is dropped", held.data.id);
            due_ = true;
            continue;
        }
        // The row is copied anew, so changed table values reach goals already held: progress 7
        // against a baseNum lowered from 10 to 5 becomes 5 and counts as completed.
        held.data = *row;
        const float base = static_cast<float>(row->baseNum);
        if (!(held.progress >= 0.0f)) held.progress = 0.0f;  // also NaN
        if (held.progress > base) held.progress = base;
        if (held.progress >= base) held.isCompleted = true;
        // A reward cannot be collected before completion, so a collected mark without it is
        // cleared.
        if (!held.isCompleted) held.isClosing = false;
        kept.push_back(std::move(held));
    }
    save_.missions = std::move(kept);
    Store();
}

void MissionData::Store() { GameSaveData::Get().Save(userMission, save_); }

void MissionData::Stage() { GameSaveData::Get().Stage(userMission, save_); }

}  // namespace VantorGame
