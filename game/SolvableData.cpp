/*
 * Reads three JSON deal lists into maps, once, and picks single deals out of them as shared
 * CardSolvableRound objects. The winning list is keyed by level, the daily and random lists by
 * identifier, and identifiers fall into ranges split at DAILY_BASE and RANDOM_BASE. Each chooser
 * first makes sure the lists are loaded, then finds an entry, passes it to Record and wraps its
 * data in a round. Two separate memories hold back repeats: lastTenRound for deals chosen by wins
 * and difficulty, chosenRecent_ for deals of a level the player picked.
 */
#include "game/SolvableData.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "engine/data/JsonRecord.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/storage/Resources.h"
#include "presentation/Utils.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

// The float key must match exactly. The pointer leads into the map itself, so it holds only while
// that entry stays in place; null means the key is absent.
const std::vector<LevelItem>* Level(const SolvableData::LevelMap& map, float key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

void LoadOne(const char* path, bool byLevel, SolvableData::LevelMap& out) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        spdlog::error("fernhollow: deal list {} is missing; it deals nothing", path);
        return;
    }
    SolvableData::ParseLevelList(*text, path, byLevel, out);
}

}  // namespace

void SolvableData::Awake() {
    // winningID is static and outlives the object, so it is reset here.
    winningID = -1;
    engine::Routines::Start(
        gameObject(),
        [this]() -> engine::Routine {
            co_await engine::NextFrame();
            // A choice made during the frame just waited for may have loaded the lists already;
            // then this does nothing.
            EnsureLoaded();
        },
        "SolvableData.load");
}

void SolvableData::EnsureLoaded() {
    if (!loaded_) LoadLists();
}

void SolvableData::LoadLists() {
    if (loaded_) return;
    // Set before reading, so a missing or malformed list is reported once and not tried again by
    // every later choice.
    loaded_ = true;
    LoadOne(DAILY_LEVEL, false, dic_DailyList);
    LoadOne(RANDOM_LEVEL, false, dic_RandomList);
    LoadOne(WINNING_LEVEL, true, dic_roundList);
}

// Adds to out without clearing it. Skipped entries do not change the result: an object with no
// usable deal still returns true.
bool SolvableData::ParseLevelList(std::string_view text, std::string_view name, bool byLevel, LevelMap& out) {
    // Text that cannot be parsed becomes a null value, so it ends in the same refusal as valid
    // JSON that is not an object.
    const engine::Json j = engine::JsonText::Parse(text).value_or(engine::Json());
    if (!j.is_object()) {
        spdlog::error("fernhollow: deal list {} is not a JSON object of deals; it deals nothing", name);
        return false;
    }
    for (const auto& [key, value] : j.items()) {
        LevelItem item;
        if (!value.is_object() || !value.contains("id") || !engine::FromJsonValue(value, item) || item.data.empty()) {
            spdlog::warn("fernhollow: deal list {}: entry \"{}\" is not a deal and is skipped", name, key);
            continue;
        }
        // A level holds many deals, so entries are appended, and repeated identifiers are not
        // looked for here.
        if (byLevel) {
            out[item.lv].push_back(std::move(item));
            continue;
        }
        // A float holds whole numbers exactly up to 16777216, far above the bases 10000 and 20000,
        // so neighbouring identifiers there stay distinct keys. Of two entries with the same
        // identifier the first is kept.
        const float id = static_cast<float>(item.id);
        if (out.count(id)) {
            spdlog::error("fernhollow: deal list {}: identifier {} repeats; entry \"{}\" is skipped", name, item.id,
                          key);
            continue;
        }
        out[id].push_back(std::move(item));
    }
    return true;
}

// The wins pick an offset from a repeating table, and dp plus that offset picks the level: above
// 80 gives 1, 41 to 80 gives 2, 1 to 40 gives 3, exactly 0 gives 4 and a negative sum gives 0. For
// example, 35 wins read index (35 - 30) % 6 = 5, offset 10; with dp 20 the sum is 30 and the level
// is 3. Up to and including protect wins the level is 0 and raised is plain dp.
float SolvableData::ChooseLevel(int wins, int dp, int protect, int& raised) {
    raised = dp;
    if (wins <= protect) return 0;
    int offset = 0;
    if (wins >= 70) {
        static constexpr int table[] = {50, 50, 50, 50, 50, 10};
        offset = table[(wins - 70) % 6];
    } else if (wins >= 30) {
        static constexpr int table[] = {50, 50, 10, 50, 50, 10};
        offset = table[(wins - 30) % 6];
    } else if (wins >= 10) {
        static constexpr int table[] = {90, 50, 50, 10, 50, 50, 50, 10};
        offset = table[(wins - 10) % 8];
    } else {
        // Since wins is above protect here, the first index used is 1, and the 90 comes up first
        // at protect + 4 wins.
        static constexpr int table[] = {90, 50, 50, 50};
        offset = table[(wins - protect) % 4];
    }
    raised = dp + offset;
    if (raised == 0) return 4;
    if (raised > 80) return 1;
    if (raised > 40) return 2;
    if (raised >= 1) return 3;
    return 0;
}

// Every chooser that finds a deal ends here. The round number is kept only if DataStatistics
// exists, the entry's id in any case.
void SolvableData::Record(int roundNumber, int entryId) {
    if (DataStatistics* stats = DataStatistics::Instance()) stats->SetLastRoundId(roundNumber);
    winningID = entryId;
}

std::shared_ptr<CardSolvableRound> SolvableData::GetRoundByDp(const LevelMap& dictionary) {
    EnsureLoaded();
    DataStatistics* stats = DataStatistics::Instance();
    if (!stats) return nullptr;
    const int wins = stats->winTimes();
    const int protect = stats->DP_PROTECT;
    int raised = 0;
    const float key = ChooseLevel(wins, stats->GetDifficultyPoint(), protect, raised);

    std::vector<const LevelItem*> pool;
    const std::vector<LevelItem>* level = Level(dictionary, key);
    // A level the list lacks falls back to level 0 before the choice is given up.
    if (!level) level = Level(dictionary, 0);
    if (!level) {
        spdlog::error("fernhollow: the winning deals have neither level {} nor level 0; no deal", key);
        return nullptr;
    }
    for (const LevelItem& item : *level) pool.push_back(&item);
    // Comparing the pointers makes sure that level 1 itself was found and not the fallback; only
    // then do the deals of level 1.1 join the pool.
    if (wins > 10 && key == 1 && level == Level(dictionary, 1))
        if (const auto* extra = Level(dictionary, 1.1f))
            for (const LevelItem& item : *extra) pool.push_back(&item);
    if (pool.empty()) {
        spdlog::error("fernhollow: the winning deals of level {} are empty; no deal", key);
        return nullptr;
    }

    // A player with exactly protect wins is no longer a beginner: ChooseLevel still gives level 0,
    // but the draw is from the whole pool, not from BEGINNER_ROUNDS.
    const bool beginner = wins < protect;
    std::unordered_set<int> recent(lastTenRound.begin(), lastTenRound.end());
    if (wins > 0) {
        std::unordered_set<int> candidates;
        if (beginner)
            candidates.insert(BEGINNER_ROUNDS.begin(), BEGINNER_ROUNDS.end());
        else
            for (const LevelItem* item : pool) candidates.insert(item->id);
        // If all candidates were recent, the draw below could never end, so this has to be settled
        // first.
        const bool exhausted =
            std::all_of(candidates.begin(), candidates.end(), [&recent](int id) { return recent.count(id) > 0; });
        if (exhausted) {
            int keep = -1;
            // Walking backwards finds the candidate dealt last, which stays barred. With a single
            // candidate keep remains -1 and that deal is forgotten too, or nothing would be left
            // to draw.
            if (candidates.size() > 1)
                for (auto it = lastTenRound.rbegin(); it != lastTenRound.rend(); ++it)
                    if (candidates.count(*it)) {
                        keep = *it;
                        break;
                    }
            // Only this choice's candidates are forgotten; deals of other levels stay in the list.
            std::erase_if(lastTenRound, [&](int id) { return id != keep && candidates.count(id) > 0; });
            recent = std::unordered_set<int>(lastTenRound.begin(), lastTenRound.end());
            Utils::DebugLog(EventDefine::DebugType::GAMEPLAY_INFO,
                            fmt::format("every deal of level {} was dealt in this run; the level starts over", key));
        }
    }

    size_t position = 0;
    int roundNumber = 0;
    while (true) {
        position = static_cast<size_t>(Utils::GetRandomInt(static_cast<int>(pool.size())));
        roundNumber = pool[position]->id;
        if (beginner) {
            roundNumber = BEGINNER_ROUNDS[static_cast<size_t>(Utils::GetRandomInt(BEGINNER_ROUNDS.size()))];
            for (size_t i = 0; i < pool.size(); ++i)
                if (pool[i]->id == roundNumber) {
                    position = i;
                    break;
                }
        }
        // Before the first win any draw is accepted, and it is not remembered below either.
        if (wins <= 0 || !recent.count(roundNumber)) break;
    }

    if (wins > 0) {
        // During the protected games a list of five loses its oldest before the new deal is added,
        // so it stays at five. After them it grows until a level starts over.
        if (wins <= protect && lastTenRound.size() > 4) lastTenRound.erase(lastTenRound.begin());
        lastTenRound.push_back(roundNumber);
    }
    const LevelItem& entry = *pool[position];
    Utils::DebugLog(EventDefine::DebugType::GAMEPLAY_INFO,
                    fmt::format("roundId={0};lv={1};dp={2};win={3}", roundNumber, entry.lv, raised, wins));
    Record(roundNumber, entry.id);
    return std::make_shared<CardSolvableRound>(entry.data, roundNumber, CardSolvableRound::RoundType::normal);
}

std::shared_ptr<CardSolvableRound> SolvableData::GetRoundOfLevel(float level) {
    EnsureLoaded();
    const std::vector<LevelItem>* items = Level(dic_roundList, level);
    if (!items || items->empty()) {
        spdlog::error("fernhollow: the winning deals have no level {}; no deal", level);
        return nullptr;
    }
    // At least one deal must stay free or the draw would not end: a level of 4 deals bars at most
    // 3, a level of 1 bars none. The list is shared by all levels, so it may also hold identifiers
    // of another one.
    const size_t keep = std::min(kChosenRecent, items->size() - 1);
    while (chosenRecent_.size() > keep) chosenRecent_.erase(chosenRecent_.begin());
    const LevelItem* entry = nullptr;
    do {
        entry = &(*items)[static_cast<size_t>(Utils::GetRandomInt(static_cast<int>(items->size())))];
    } while (std::find(chosenRecent_.begin(), chosenRecent_.end(), entry->id) != chosenRecent_.end());
    chosenRecent_.push_back(entry->id);
    Utils::DebugLog(EventDefine::DebugType::GAMEPLAY_INFO,
                    fmt::format("roundId={0};lv={1};chosen", entry->id, entry->lv));
    Record(entry->id, entry->id);
    return std::make_shared<CardSolvableRound>(entry->data, entry->id, CardSolvableRound::RoundType::normal);
}

std::shared_ptr<CardSolvableRound> SolvableData::GetDailyRound(int index) {
    EnsureLoaded();
    const int count = static_cast<int>(dic_DailyList.size());
    if (count == 0 || index < 0) {
        spdlog::error("fernhollow: no daily deal for day {} ({} daily deals)", index, count);
        return nullptr;
    }
    // Keys count up from DAILY_BASE, so day 1 is 10001. With 366 deals, day 366 becomes 366 % 366
    // = 0 and takes deal 10000.
    if (index >= count) index %= count;
    const int key = DAILY_BASE + index;
    const std::vector<LevelItem>* entries = Level(dic_DailyList, static_cast<float>(key));
    if (!entries || entries->empty()) {
        spdlog::error("fernhollow: the daily deals have no deal {}; no deal", key);
        return nullptr;
    }
    const LevelItem& entry = entries->front();
    Record(entry.id, entry.id);
    return std::make_shared<CardSolvableRound>(entry.data, key, CardSolvableRound::RoundType::daily);
}

std::shared_ptr<CardSolvableRound> SolvableData::GetRandomRound() {
    EnsureLoaded();
    const int count = static_cast<int>(dic_RandomList.size());
    // The draw is an offset, so the identifiers must run on from RANDOM_BASE without gaps: three
    // deals need 20000, 20001 and 20002. A gap that is hit gives no deal.
    const int key = RANDOM_BASE + Utils::GetRandomInt(count);
    const std::vector<LevelItem>* entries = Level(dic_RandomList, static_cast<float>(key));
    if (!entries || entries->empty()) {
        spdlog::error("fernhollow: the random deals have no deal {} ({} random deals); no deal", key, count);
        return nullptr;
    }
    const LevelItem& entry = entries->front();
    Record(entry.id, entry.id);
    return std::make_shared<CardSolvableRound>(entry.data, key, CardSolvableRound::RoundType::Random);
}

std::shared_ptr<CardSolvableRound> SolvableData::GetRoundByNumber(int number) {
    EnsureLoaded();
    const LevelItem* entry = nullptr;
    auto type = CardSolvableRound::RoundType::normal;
    if (number >= 0 && number < DAILY_BASE) {
        // The map is keyed by level, so a winning identifier has to be searched for; the first
        // match in rising level order is taken.
        for (const auto& [lv, items] : dic_roundList)
            for (const LevelItem& item : items)
                if (!entry && item.id == number) entry = &item;
    } else if (number >= DAILY_BASE) {
        type = number < RANDOM_BASE ? CardSolvableRound::RoundType::daily : CardSolvableRound::RoundType::Random;
        const LevelMap& list = number < RANDOM_BASE ? dic_DailyList : dic_RandomList;
        const std::vector<LevelItem>* entries = Level(list, static_cast<float>(number));
        if (entries && !entries->empty()) entry = &entries->front();
    }
    if (!entry) {
        spdlog::warn("fernhollow: no deal has the number {}", number);
        return nullptr;
    }
    Utils::DebugLog(EventDefine::DebugType::GAMEPLAY_INFO, fmt::format("roundId={0};lv={1};typed", number, entry->lv));
    Record(number, entry->id);
    return std::make_shared<CardSolvableRound>(entry->data, number, type);
}

std::optional<int> SolvableData::ParseDealNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    char kind = 0;
    // The cast matters: isalpha and tolower are undefined for a negative char. One leading sign is
    // removed at most, so "#d10012" fails at the digits.
    if (!text.empty() && (text.front() == '#' || std::isalpha(static_cast<unsigned char>(text.front())))) {
        kind = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
        text.remove_prefix(1);
    }
    // Nine digits are at most 999999999, which fits an int, so the loop cannot overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    // "D10012" has the letter d and lies from 10000 to 19999, so it is accepted; "n10012" is
    // refused. Without a letter, or with "#", the range is not checked.
    const char fits = number < DAILY_BASE ? 'n' : number < RANDOM_BASE ? 'd' : 'r';
    if (kind != 0 && kind != '#' && kind != fits) return std::nullopt;
    return number;
}

}  // namespace VantorGame
