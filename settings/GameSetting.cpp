#include "settings/GameSetting.h"

#include <cctype>
#include <string>
#include <variant>

#include "engine/core/Check.h"
#include "engine/storage/PlayerPrefs.h"
#include "settings/DataBackdrop.h"
#include "settings/RateNotice.h"

namespace VantorGame {

namespace {

using IntField = int GameSetting::*;
using TextField = std::string GameSetting::*;
using TextCheck = bool (*)(const std::string&);

// The values a stored integer may take: min..max, and with step 2 only every second one from min
// (the draw mode is 1 or 3).
struct IntRange {
    int min;
    int max;
    int step = 1;
    bool Holds(int v) const { return v >= min && v <= max && (v - min) % step == 0; }
};

// A picture or language name: 1 to 64 letters, digits, '_', '-' or '.', never "..": it names a
// file of the resource or data folder, so a stored value must not lead out of it.
bool IsName(const std::string& s) {
    if (s.empty() || s.size() > 64 || s.find("..") != std::string::npos) return false;
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}
bool IsNameOrEmpty(const std::string& s) { return s.empty() || IsName(s); }
// A backdrop is a built-in picture's name or the full path of a player's picture in the backdrop folder.
bool IsBackdrop(const std::string& s) { return IsName(s) || DataBackdrop::IsBackdropFile(s); }
// Empty, or a date written "MM/dd/yyyy".
bool IsDateOrEmpty(const std::string& s) {
    if (s.empty()) return true;
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    const int month = std::stoi(s.substr(0, 2));
    const int day = std::stoi(s.substr(3, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

struct Entry {
    const char* key;
    std::variant<IntField, TextField> field;
    IntRange range = {0, 1};    // integers; a flag by default
    TextCheck check = nullptr;  // texts
};

constexpr IntRange kFlag{0, 1};
// The highest theme id the settings accept; the theme table itself decides which ids exist.
constexpr int kMaxThemeId = 9999;

// The store's write order; the fields' defaults come from the class itself. Every stored value is
// checked against its whole range when read.
const Entry kEntries[] = {
    {"hint", &GameSetting::hint, kFlag},
    {"sound", &GameSetting::sound, kFlag},
    {"cardMode", &GameSetting::cardMode, {1, 3, 2}},
    {"timeMoves", &GameSetting::timeMoves, kFlag},
    {"leftHanded", &GameSetting::leftHanded, kFlag},
    {"scoring", &GameSetting::scoring, kFlag},
    {"backdrop", &GameSetting::backdrop, {}, IsBackdrop},
    {"cardback", &GameSetting::cardback, {}, IsName},
    {"style", &GameSetting::style, {0, GameSetting::kStyleCount - 1}},
    {"googleSigned", &GameSetting::googleSigned, kFlag},
    {"notify", &GameSetting::notify, kFlag},
    {"rateNotice", &GameSetting::rateNotice, {RateNotice::kOff, RateNotice::kLast}},
    {"newCardbackNotice", &GameSetting::newCardbackNotice, kFlag},
    {"firstPlay", &GameSetting::firstPlay, kFlag},
    {"lastDailyNotice", &GameSetting::lastDailyNotice, {}, IsDateOrEmpty},
    {"language", &GameSetting::language, {}, IsNameOrEmpty},
    {"inviteNotice", &GameSetting::inviteNotice, kFlag},
    {"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice, kFlag},
    {"orientation", &GameSetting::orientation, {0, 2}},
    {"themeId", &GameSetting::themeId, {1, kMaxThemeId}},
};

template <class T>
void SetAndSave(GameSetting& s, T GameSetting::*field, const T& value) {
    if (s.*field == value) return;
    s.*field = value;
    s.Save();
}

}  // namespace

void GameSetting::Load() {
    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    const GameSetting defaults;
    for (const Entry& e : kEntries) {
        if (auto* i = std::get_if<IntField>(&e.field)) {
            const int value = store.GetInt(e.key, defaults.**i);
            if (e.range.Holds(value)) {
                this->** i = value;
            } else {
                this->** i = defaults.**i;
                engine::Check::Recover("settings", "stored \"{}\" {} is outside {}..{}, using {}", e.key, value,
                                       e.range.min, e.range.max, defaults.**i);
            }
        } else {
            const auto t = std::get<TextField>(e.field);
            std::string value = store.GetString(e.key, defaults.*t);
            if (e.check && !e.check(value)) {
                engine::Check::Recover("settings", "stored \"{}\" is not a valid value, using \"{}\"", e.key,
                                       defaults.*t);
                value = defaults.*t;
            }
            this->*t = std::move(value);
        }
    }
}

void GameSetting::Save() {
    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    for (const Entry& e : kEntries) {
        if (auto* i = std::get_if<IntField>(&e.field))
            store.SetInt(e.key, this->**i);
        else
            store.SetString(e.key, this->*std::get<TextField>(e.field));
    }
    store.Save();
}

void GameSetting::SetCardback(const std::string& name) { SetAndSave(*this, &GameSetting::cardback, name); }
void GameSetting::SetCardFront(int value) { SetAndSave(*this, &GameSetting::style, value); }
void GameSetting::SetBackdrop(const std::string& name) { SetAndSave(*this, &GameSetting::backdrop, name); }
void GameSetting::SetLanguage(const std::string& value) { SetAndSave(*this, &GameSetting::language, value); }
void GameSetting::SetOrientation(int value) { SetAndSave(*this, &GameSetting::orientation, value); }
void GameSetting::SetTheme(int id) { SetAndSave(*this, &GameSetting::themeId, id); }

const char* const* GameSetting::SaveOrder(size_t& count) {
    static const char* keys[std::size(kEntries)];
    for (size_t i = 0; i < std::size(kEntries); ++i) keys[i] = kEntries[i].key;
    count = std::size(kEntries);
    return keys;
}

}  // namespace VantorGame
