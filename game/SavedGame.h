// The saved game's keys and texts: the date format, and the check that stored piles make one whole, legal table.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace VantorGame {

// The texts are written by SavedGameStore::SaveHistory in one transaction of the preference store and
// read back by SavedGameStore::LoadGame, which resumes them only when CheckTable accepts them.
class SavedGame {
public:
    static constexpr const char* kPrefix = "SaveHistory_";
    static constexpr const char* kGameType = "SaveHistory_GameType";
    static constexpr const char* kDateTime = "SaveHistory_DateTime";

    // "SaveHistory_" + the pile's type ("SaveHistory_CardAnchor_7", "SaveHistory_CardDeck").
    static std::string PileKey(const std::string& type) { return kPrefix + type; }

    // "MM/dd/yyyy", zero-padded.
    static std::string FormatDate(const engine::LocalDate& date);
    // The date of a "MM/dd/yyyy" text (one- or two-digit month and day, four-digit year); none when
    // the text is not of that form or names no calendar day (month 13, 02/30/2025).
    static std::optional<engine::LocalDate> ParseDate(const std::string& text);
    // The game type's text: "0" or "1"; none for anything else.
    static std::optional<int> ParseGameType(const std::string& text);

    // Whether the pile texts (key, text) lay out exactly the 52 cards, each once, every text a pile
    // text naming real cards. On a refusal, badKey is the key of the first text at fault and why
    // says what is wrong.
    static bool CheckTable(const std::vector<std::pair<std::string, std::string>>& piles, std::string& badKey,
                           std::string& why);
};

}  // namespace VantorGame
