#include "settings/Localization.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/data/LocalizationText.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Resources.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"

namespace VantorGame {

namespace {
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

engine::LocalizationTable& Localization::Table() {
    if (!Loaded()) Reload();
    return engine::LocalizationTable::Main();
}

void Localization::Reload() {
    // Set before the outcome is known, so a missing table is reported once and not read again at
    // every lookup.
    Loaded() = true;
    const auto text = engine::Resources::LoadText(kTable);
    if (!text) spdlog::error("fernhollow: the localization table '{}' is missing; texts show their keys", kTable);
    engine::LocalizationTable::Main().Load(text ? *text : std::string(), kTable);
}

std::string Localization::Get(const std::string& key) { return Table().Get(engine::LocalizationText::Lower(key)); }

std::string Localization::ShownLanguage() {
    const engine::LocalizationTable& table = engine::LocalizationTable::Main();
    const auto& languages = table.languages();
    if (languages.empty()) return "English";
    if (std::find(languages.begin(), languages.end(), table.currentLanguage()) != languages.end())
        return table.currentLanguage();
    return languages.front();
}

void Localization::ChooseLanguage() {
    engine::LocalizationTable& table = Table();
    const GameSetting& setting = GameSetting::Get();
    if (!setting.language.empty()) {
        table.SetCurrentLanguage(setting.language);
        return;
    }
    const std::string system = engine::SystemLanguage::Current().Name();
    for (const std::string& language : table.languages()) {
        spdlog::info("supported language = {}", language);
        if (language == system) {
            table.SetCurrentLanguage(language);
            return;
        }
    }
    table.SetCurrentLanguage(system == "Chinese" ? "ChineseTraditional" : "English");
}

bool Localization::ChangeLanguage(const std::string& name) {
    GameSetting& setting = GameSetting::Get();
    if (!setting.language.empty() && setting.language == name) return false;
    setting.SetLanguage(name);
    Table().SetCurrentLanguage(name);
    Messenger::Broadcast(LANGUAGE_CHANGED);
    return true;
}

}  // namespace VantorGame
