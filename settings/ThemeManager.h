// The theme table read from "Levels/theme" and the current theme named by the setting "themeId".
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "settings/Theme.h"

namespace VantorGame {

class ThemeManager : public engine::Singleton<ThemeManager> {
public:
    static constexpr const char* kTable = "Levels/theme";

    int curThemeId = 1;

    const std::vector<Theme>& themes() const { return themes_; }

    void Awake() override;
    // Reads the table only when the list is empty.
    void LoadThemes();
    // The rows of the table in file order (strict CSV: missing columns are logged); empty when the
    // table is missing.
    std::vector<Theme> ReadFromCsv() const;
    void SetTheme(int id);
    void SaveTheme();
    // The first theme whose id equals the setting "themeId" (read at each call); nullptr when none.
    const Theme* GetCurrentTheme() const;

    // Parses a theme table's text (for tests and tools).
    static std::vector<Theme> Parse(const std::string& text);

private:
    std::vector<Theme> themes_;
};

}  // namespace VantorGame
