/*
 * Keeps the wand count and the daily video tally in one record, saver_, which Init loads and which
 * is written back whole after a change. Changes to the count follow one path: alter saver_, store
 * or stage it, then broadcast the difference, so listeners already see the new figure. The tally
 * is reset lazily, when Check or Fetch finds that a new day has begun.
 */
#include "goals/DataMagicWand.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSaveData.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

void DataMagicWand::Awake() { saver_ = {}; }

void DataMagicWand::Init() {
    saver_ = {};
    const std::string text = GameSaveData::Get().Load(SAVE_KEY);
    if (!text.empty()) {
        const auto loaded = engine::FromJson<MagicWandSaver>(text);
        if (loaded && loaded->count >= 0 && loaded->fetchTimesToday >= 0 && loaded->lastFetchTime >= 0)
            saver_ = *loaded;
        else
            spdlog::error("fernhollow: the stored {} cannot be read ({}); the player starts again with {} wands",
                          SAVE_KEY, text, saver_.count);
    }
    Store();
    Check();
}

// The stamp is a midnight, so 23:59:59 on that day gives 86399 and is still the same day, while
// the next midnight gives 86400 and is a new one.
bool DataMagicWand::NewDay() const { return engine::Clock::Current().LocalSeconds() - saver_.lastFetchTime > 86399; }

void DataMagicWand::Check() {
    if (!NewDay() || saver_.fetchTimesToday == 0) return;
    saver_.fetchTimesToday = 0;
    Store();
}

int DataMagicWand::GetTimes() const { return std::max(0, MAX_TIMES - saver_.fetchTimesToday); }

// A negative num takes wands away. The sum has no floor here and Init refuses a stored negative
// count, so a spend must be covered beforehand.
void DataMagicWand::UpdateCount(int num) {
    saver_.count += num;
    Store();
    Announce(num);
}

void DataMagicWand::StageCount(int num) {
    saver_.count += num;
    Stage();
    Announce(num);
}

void DataMagicWand::UpdateFetchTime() {
    saver_.lastFetchTime = DataStatistics::TodayStamp();
    Store();
}

void DataMagicWand::Fetch(int num) {
    // This test has to come before lastFetchTime is stamped below; afterwards NewDay is false and
    // yesterday's tally would carry on.
    if (NewDay()) saver_.fetchTimesToday = 0;
    ++saver_.fetchTimesToday;
    saver_.lastFetchTime = DataStatistics::TodayStamp();
    saver_.count += num;
    Store();
    Announce(num);
}

void DataMagicWand::Announce(int num) {
    // The count has already changed by now, so a failing broadcast is logged and not passed on to
    // the caller.
    try {
        Messenger::Broadcast<int>(MAGIC_WAND_COUNT_UPDATED, num);
    } catch (const std::exception& e) {
        spdlog::error("fernhollow: {} could not be sent: {}", MAGIC_WAND_COUNT_UPDATED, e.what());
    }
}

void DataMagicWand::Store() { GameSaveData::Get().Save(SAVE_KEY, saver_); }

void DataMagicWand::Stage() { GameSaveData::Get().Stage(SAVE_KEY, saver_); }

}  // namespace VantorGame
