/*
 * Reads the theme table into a list when the manager awakes and finds the current theme by the id
 * kept in GameSetting. SetTheme passes a new id through curThemeId to the setting. Lookups read
 * the setting and not curThemeId, so assigning that field alone does not change the current theme.
 */
#include "settings/ThemeManager.h"

#include <spdlog/spdlog.h>

#include "engine/data/CsvReader.h"
#include "engine/storage/Resources.h"
#include "settings/GameSetting.h"

namespace VantorGame {

void ThemeManager::Awake() {
    // LoadThemes returns early on a filled list, so the list is emptied first to make Awake read
    // the table again.
    themes_.clear();
    LoadThemes();
    curThemeId = GameSetting::Get().themeId;
}

void ThemeManager::LoadThemes() {
    if (!themes_.empty()) return;
    themes_ = ReadFromCsv();
}

std::vector<Theme> ThemeManager::Parse(const std::string& text) {
    engine::CsvFields<Theme> fields;
    fields.Add("id", &Theme::id)
        .Add("pokerFront", &Theme::pokerFront)
        .Add("pokerColor", &Theme::pokerColor)
        .Add("pokerBack", &Theme::pokerBack)
        .Add("background", &Theme::background)
        .Add("pokerNumber", &Theme::pokerNumber)
        .Add("thumbnail", &Theme::thumbnail)
        .Add("portrait", &Theme::portrait)
        .Add("deal", &Theme::deal);
    return engine::CsvReader::Read(text, fields, {.strict = true, .source = kTable});
}

std::vector<Theme> ThemeManager::ReadFromCsv() const {
    const auto text = engine::Resources::LoadText(kTable);
    if (!text) {
        spdlog::error("fernhollow: theme table {} is missing; no theme is available", kTable);
        return {};
    }
    return Parse(*text);
}

void ThemeManager::SetTheme(int id) {
    curThemeId = id;
    SaveTheme();
}

void ThemeManager::SaveTheme() { GameSetting::Get().SetTheme(curThemeId); }

// The pointer leads into themes_, so do not keep it across a reload of the list.
const Theme* ThemeManager::GetCurrentTheme() const {
    const int id = GameSetting::Get().themeId;
    for (const Theme& t : themes_)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace VantorGame
