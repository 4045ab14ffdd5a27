#include "settings/GameSaveData.h"

namespace VantorGame {

void GameSaveData::Save(const std::string& name, std::string_view data) {
    Store().SetString(name, data);
    Store().Save();
}

void GameSaveData::Stage(const std::string& name, std::string_view data) { Store().SetString(name, data); }

std::string GameSaveData::Load(const std::string& name) const { return Store().GetString(name, ""); }

bool GameSaveData::Exist(const std::string& name) const { return Store().HasKey(name); }

}  // namespace VantorGame
