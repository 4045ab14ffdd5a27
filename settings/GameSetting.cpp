#include "settings/GameSetting.h"

#include <variant>

#include "engine/storage/PlayerPrefs.h"

namespace VantorGame {

namespace {

using IntField = int GameSetting::*;
using TextField = std::string GameSetting::*;
struct Entry {
    const char* key;
    std::variant<IntField, TextField> field;
};

// The store's write order; the fields' defaults come from the class itself.
const Entry kEntries[] = {
    {"hint", &GameSetting::hint},
    {"sound", &GameSetting::sound},
    {"cardMode", &GameSetting::cardMode},
    {"timeMoves", &GameSetting::timeMoves},
    {"leftHanded", &GameSetting::leftHanded},
    {"scoring", &GameSetting::scoring},
    {"backdrop", &GameSetting::backdrop},
    {"cardback", &GameSetting::cardback},
    {"style", &GameSetting::style},
    {"googleSigned", &GameSetting::googleSigned},
    {"notify", &GameSetting::notify},
    {"rateNotice", &GameSetting::rateNotice},
    {"newCardbackNotice", &GameSetting::newCardbackNotice},
    {"firstPlay", &GameSetting::firstPlay},
    {"lastDailyNotice", &GameSetting::lastDailyNotice},
    {"language", &GameSetting::language},
    {"inviteNotice", &GameSetting::inviteNotice},
    {"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice},
    {"orientation", &GameSetting::orientation},
    {"themeId", &GameSetting::themeId},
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
        if (auto* i = std::get_if<IntField>(&e.field))
            this->** i = store.GetInt(e.key, defaults.**i);
        else {
            auto t = std::get<TextField>(e.field);
            this->*t = store.GetString(e.key, defaults.*t);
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
