// The player's twenty settings, read once from the preference store and written back whole on each change.
#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace VantorGame {

// Each field is stored under a key spelled as the field. Flags are 1 on, 0 off.
// A stored value outside its range (a flag other than 0 or 1, a draw mode other than 1 or 3, a style
// without a face variant, an unusable picture name...) reads as its default, with a log line.
class GameSetting : public engine::Singleton<GameSetting> {
public:
    // The card-face variants a card has (style 0 and 1).
    static constexpr int kStyleCount = 2;

    int hint = 1;
    int sound = 1;
    int cardMode = 1;  // cards turned per draw: 1 or 3
    int timeMoves = 1;
    int leftHanded = 0;
    int scoring = 1;
    std::string backdrop = "BG01";
    std::string cardback = "poker_back";
    int style = 0;
    int googleSigned = 0;
    int notify = 1;
    int rateNotice = 1;
    int newCardbackNotice = 1;
    int newInviteCardbackNotice = 1;
    int firstPlay = 1;
    std::string lastDailyNotice;  // "MM/dd/yyyy"
    std::string language;         // empty: follow the device
    int inviteNotice = 1;
    int orientation = 2;  // 0 portrait, 1 landscape, 2 automatic
    int themeId = 1;

    void Awake() override { Load(); }

    // Reads every key, with the defaults above for the ones the store does not hold.
    void Load();
    // Writes all twenty keys, then flushes once.
    void Save();

    // Each assigns and saves when the value differs; the same value writes nothing.
    void SetCardback(const std::string& name);
    void SetCardFront(int value);
    void SetBackdrop(const std::string& name);
    void SetLanguage(const std::string& value);
    void SetOrientation(int value);
    void SetTheme(int id);

    // The keys in the order Save writes them.
    static const char* const* SaveOrder(size_t& count);
};

}  // namespace VantorGame
