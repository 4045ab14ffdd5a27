// The player's magic wands and the day's allowance of wands earned by rewarded video.
#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"
#include "engine/data/JsonRecord.h"

namespace VantorGame {

// Stored under "magicWand" as {"count":5,"fetchTimesToday":0,"lastFetchTime":0}. A missing or
// unreadable record, or one with negative figures, starts as new (5 wands, logged when it was
// there) and is stored at once. lastFetchTime is the day stamp (local midnight read as UTC) of the
// last earned wand; the allowance restarts more than 86,399 seconds after it.
class DataMagicWand : public engine::Singleton<DataMagicWand> {
public:
    struct MagicWandSaver {
        int32_t count = 5;
        int32_t fetchTimesToday = 0;
        int32_t lastFetchTime = 0;
    };

    static constexpr const char* SAVE_KEY = "magicWand";
    static constexpr int MAX_TIMES = 10;
    static constexpr const char* MAGIC_WAND_COUNT_UPDATED = "magic_wand_count_updated";  // int change
    static constexpr const char* AFTER_FETCH_MAGIC_WAND = "after_fetch_magic_wand";

    void Awake() override;
    void Init();
    // A new day since the last earned wand restarts the allowance (stored).
    void Check();
    int GetCount() const { return saver_.count; }
    // Videos left today, by the stored figures (Check first for a fresh answer).
    int GetTimes() const;
    // count += num, stored, then MAGIC_WAND_COUNT_UPDATED with num.
    void UpdateCount(int num);
    // As UpdateCount, but the record is only staged: the next commit of the store writes it together
    // with what else changed (a wand use and its move land whole or not at all).
    void StageCount(int num);
    void UpdateFetchTime();
    // A wand earned by video: the allowance, the day and the count change and are stored once.
    void Fetch(int num);
    const MagicWandSaver& saver() const { return saver_; }

private:
    void Store();
    void Stage();
    void Announce(int num);
    bool NewDay() const;

    MagicWandSaver saver_;
};
FH_JSON_RECORD(DataMagicWand::MagicWandSaver, count, fetchTimesToday, lastFetchTime)

}  // namespace VantorGame
