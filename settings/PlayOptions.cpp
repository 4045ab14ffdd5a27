/*
 * Loads, checks and stores the options through one table that ties each stored key to a member and
 * its range, so Load, Get and Set follow the same rules. Load takes the values from PlayerPrefs
 * and Set writes a changed one back. Both then refresh the static flight pace, which is derived
 * from animationSpeed and not stored.
 */
#include "settings/PlayOptions.h"

#include "engine/core/Check.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

namespace {

struct OptionEntry {
    const char* key;
    int PlayOptions::*member;
    int min;
    int max;
};

// An option needs a row here to be loaded, read by key or set. Both ends of a range are allowed,
// so difficulty takes -1 to 5.
const OptionEntry kOptionEntries[] = {
    {"winnableCheck", &PlayOptions::winnableCheck, 0, 1},
    {"animationSpeed", &PlayOptions::animationSpeed, 0, 3},
    {"difficulty", &PlayOptions::difficulty, -1, PlayOptions::kLevelCount - 1},
    {"smartHints", &PlayOptions::smartHints, 0, 1},
    {"stockCount", &PlayOptions::stockCount, 0, 1},
    {"fourColorDeck", &PlayOptions::fourColorDeck, 0, 1},
    {"largeIndex", &PlayOptions::largeIndex, 0, 1},
};

}  // namespace

void PlayOptions::Load() {
    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    const PlayOptions defaults;
    for (const OptionEntry& e : kOptionEntries) {
        const int value = store.GetInt(e.key, defaults.*e.member);
        if (value >= e.min && value <= e.max) {
            this->*e.member = value;
        } else {
            // The default replaces the value in memory; this loop writes nothing back to the
            // store.
            this->*e.member = defaults.*e.member;
            engine::Check::Recover("settings", "stored \"{}\" {} is outside {}..{}, using {}", e.key, value, e.min,
                                   e.max, defaults.*e.member);
        }
    }
    UpdatePace();
}

void PlayOptions::UpdatePace() {
    static constexpr float kPace[] = {2.0f, 1.0f, 0.5f, 0.0f};
    // The member is public and can hold any number, so one outside 0 to 3 takes index 1, the
    // normal pace, instead of reading past the array.
    flightPace_ = kPace[animationSpeed >= 0 && animationSpeed <= 3 ? animationSpeed : 1];
}

void PlayOptions::OnDestroy() {
    // The pace is static and outlives the instance, so without this line flights would keep the
    // last chosen speed.
    flightPace_ = 1;
    engine::Singleton<PlayOptions>::OnDestroy();
}

std::optional<int> PlayOptions::Get(std::string_view key) const {
    for (const OptionEntry& e : kOptionEntries)
        if (key == e.key) return this->*e.member;
    return std::nullopt;
}

bool PlayOptions::Set(std::string_view key, int value) {
    for (const OptionEntry& e : kOptionEntries) {
        if (key != e.key) continue;
        if (value < e.min || value > e.max) return false;
        if (this->*e.member == value) return true;
        this->*e.member = value;
        UpdatePace();
        engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
        store.SetInt(e.key, value);
        store.Save();
        // The member and the store hold the new value before the broadcast, so a listener that
        // reads the options sees it.
        if (e.member == &PlayOptions::fourColorDeck || e.member == &PlayOptions::largeIndex)
            Messenger::Broadcast(FACES_CHANGED);
        return true;
    }
    return false;
}

}  // namespace VantorGame
