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
    GameSaveData* store = GameSaveData::Instance();
    const std::string text = store ? store->Load(userMission) : std::string();
    if (!text.empty()) {
        if (auto loaded = engine::FromJson<DataUserMissionSave>(text)) {
            save_ = std::move(*loaded);
        } else {
            spdlog::error("fernhollow: the stored {} cannot be read; the goals are allotted anew", userMission);
            due_ = true;
        }
    }
    MissionControl* table = MissionControl::Instance();
    std::vector<MissionSetting> kept;
    for (MissionSetting& held : save_.missions) {
        const Mission* row = table ? table->Find(held.data.id) : nullptr;
        if (!row) {
            spdlog::warn("fernhollow: held goal '{}' is no longer in the goal table; it is dropped", held.data.id);
            due_ = true;
            continue;
        }
        held.data = *row;
        const float base = static_cast<float>(row->baseNum);
        if (!(held.progress >= 0.0f)) held.progress = 0.0f;  // also NaN
        if (held.progress > base) held.progress = base;
        if (held.progress >= base) held.isCompleted = true;
        if (!held.isCompleted) held.isClosing = false;
        kept.push_back(std::move(held));
    }
    save_.missions = std::move(kept);
    Store();
}

void MissionData::Store() {
    if (GameSaveData* store = GameSaveData::Instance()) store->Save(userMission, save_);
}

void MissionData::Stage() {
    if (GameSaveData* store = GameSaveData::Instance()) store->Stage(userMission, save_);
}

}  // namespace VantorGame
