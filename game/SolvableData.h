// The deal sets: loads the winning, daily and random deal lists and chooses the next deal from them.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/CardSolvableRound.h"
#include "game/LevelItem.h"

namespace VantorGame {

// Made during start-up; the lists are read one frame later (or at once by a choice made before
// that). A list that is missing or not a JSON object of deal entries is logged and stays empty;
// an entry that is not a deal, or repeats an identifier of its list, is logged and skipped. A
// choice that finds no deal logs an error and returns nullptr.
//
// Recent winning deals (lastTenRound): players past the protected games never get a deal dealt
// earlier in the run. When every deal the choice could give is in the list, that level starts over:
// its deals are forgotten, apart from the one dealt last when another one can be chosen.
class SolvableData : public engine::Singleton<SolvableData> {
public:
    using LevelMap = std::map<float, std::vector<LevelItem>>;

    static constexpr const char* WINNING_LEVEL = "Levels/winningLevel";
    static constexpr const char* DAILY_LEVEL = "Levels/dailyLevel";
    static constexpr const char* RANDOM_LEVEL = "Levels/RandomLevel";
    static constexpr int DAILY_BASE = 10000;
    static constexpr int RANDOM_BASE = 20000;
    // Level 0's deals given to players with fewer wins than the protected games.
    static constexpr std::array<int, 15> BEGINNER_ROUNDS = {2014, 386,  2702, 621, 1426, 2114, 1009, 1482,
                                                            2007, 2661, 411,  469, 216,  1747, 1595};

    static inline int winningID = -1;  // the id of the last chosen entry
    std::vector<std::string> dailyRoundList;
    LevelMap dic_roundList;   // winning deals by level, in file order
    LevelMap dic_DailyList;   // daily deals by id
    LevelMap dic_RandomList;  // random deals by id
    std::vector<int> lastTenRound;

    void Awake() override;

    // Reads the three lists now (once).
    void LoadLists();
    bool Loaded() const { return loaded_; }
    // Fills out from a list's text: by `lv` (byLevel) or by `id`, one entry each. False (logged)
    // when the text is not a JSON object.
    static bool ParseLevelList(std::string_view text, std::string_view name, bool byLevel, LevelMap& out);

    // A winning deal for the player's wins and difficulty point, from the map by level.
    std::shared_ptr<CardSolvableRound> GetRoundByDp(const LevelMap& dictionary);
    // The daily deal of a day of the year (1-366), wrapping around a shorter list.
    // A winning deal of the level the player chose (one of the list's levels, the hardest
    // included), drawn uniformly, never one of the last kChosenRecent dealt of that choice while the
    // level has more; none (logged) when the list has no such level.
    std::shared_ptr<CardSolvableRound> GetRoundOfLevel(float level);
    static constexpr size_t kChosenRecent = 10;
    std::shared_ptr<CardSolvableRound> GetDailyRound(int index);
    std::shared_ptr<CardSolvableRound> GetRandomRound();
    // The deal with this identifier, from the list its range belongs to (a winning deal of any
    // level, a daily or a random deal), recorded as a choice is; none (logged) when no list holds it.
    std::shared_ptr<CardSolvableRound> GetRoundByNumber(int number);
    // The identifier a player typed: digits, optionally after "#" or after the letter of its kind
    // ("n", "d", "r", either case) as the identifier is written; none when the text is not one, or
    // its letter does not fit its range.
    static std::optional<int> ParseDealNumber(std::string_view text);

    // The level a player with these wins and difficulty point is dealt from; raised receives the
    // difficulty point with the wins' offset added.
    static float ChooseLevel(int wins, int dp, int protect, int& raised);

private:
    void EnsureLoaded();
    void Record(int roundNumber, int entryId);

    bool loaded_ = false;
    std::vector<int> chosenRecent_;  // the last deals of a chosen level, oldest first
};

}  // namespace VantorGame
