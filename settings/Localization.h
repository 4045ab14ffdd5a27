// The game's localization: the shipped table, the language chosen at start and the player's change of it.
#pragma once

#include <string>

#include "engine/data/LocalizationTable.h"

namespace VantorGame {

// The table is the resource "Localization/Localization" (see assets/Localization/README.md), read
// into the program's table on first use. A missing or damaged table leaves texts empty (and the
// lookups fall back to their keys); it is logged, never fatal.
class Localization {
public:
    static constexpr const char* kTable = "Localization/Localization";
    static constexpr const char* LANGUAGE_CHANGED = "language_changed";

    static engine::LocalizationTable& Table();
    // Reads the table again (after the resource folder changed).
    static void Reload();
    // The lower-cased key's text in the current language; empty for a key the table lacks.
    static std::string Get(const std::string& key);

    // The language whose texts lookups give now: the current one, or the table's first when it has
    // no column for the current one; "English" for a table without languages. Reads the table as
    // it is, without loading it.
    static std::string ShownLanguage();

    // At start, before any text shows: the setting "language" when it is set, else the device's
    // language when the table knows it, else "ChineseTraditional" for a device set to plain
    // "Chinese" and "English" for any other. The setting is not written, so an empty one keeps
    // following the device.
    static void ChooseLanguage();
    // The player's choice: stored as the setting "language", made current, and "language_changed"
    // broadcast. False, and nothing done, when the setting already holds that name.
    static bool ChangeLanguage(const std::string& name);
};

}  // namespace VantorGame
