/*
 * Keeps the player's running statistics in one record: games, wins, daily streaks, the difficulty
 * point, mission progress and the day's video counts. Awake loads the record, upgrades an older
 * layout, and then listens for the ad configuration, which can replace the numbers that steer the
 * difficulty point. Most changes go straight to GameSaveData through Store. Streaks compare day
 * stamps, where neighbouring days lie 86400 apart.
 */
#include "stats/DataStatistics.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/data/JsonRecord.h"
#include "presentation/Utils.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/bus/PubSub.h"
#include "settings/GameSaveData.h"
#include "stats/TotalStats.h"

namespace VantorGame {

namespace {

// Games won over both draw modes of the lifetime statistics.
int LifetimeWins() { return std::max(0, TotalStats::Get().GetTotalStats().gameWon); }

void Info(const std::string& text) { Utils::DebugLog(EventDefine::DebugType::DATA_INFO, text); }

}  // namespace

int DataStatistics::TodayStamp() {
    const engine::LocalDate d = engine::Clock::Current().LocalNow();
    return static_cast<int>(engine::Clock::DayStamp(d.year, d.month, d.day));
}

void DataStatistics::Awake() {
    // Holds this instance's address for the listener below, which keeps only a weak pointer to it.
    // It must exist before the registration, since the listener may be called during it.
    alive_ = std::make_shared<DataStatistics*>(this);
    InitData();

    // The bus keeps its listeners for the whole process, so the listener checks that this
    // instance is still there. When the mediation core exists, a configuration that is already
    // initialised is applied here at once as well.
    std::weak_ptr<DataStatistics*> alive = alive_;
    try {
        VantorSDK::PubSub::AddListener<VantorSDK::AdConfig*>(
            VantorSDK::AdConfig::AD_CONFIG_INITED,
            VantorSDK::BusListener<VantorSDK::AdConfig*>(this, [alive](VantorSDK::AdConfig* config) {
                if (auto self = alive.lock(); self && *self) (*self)->OnAdConfigInited(config);
            }));
    } catch (const std::exception& e) {
        spdlog::error("fernhollow: DataStatistics cannot listen for the ad configuration: {}", e.what());
    }
}

void DataStatistics::OnDestroy() {
    // Emptied before it is released, so a listener that has already locked the pointer finds null
    // instead of a destroyed instance.
    if (alive_) *alive_ = nullptr;
    alive_.reset();
    engine::Singleton<DataStatistics>::OnDestroy();
}

void DataStatistics::InitData() {
    std::optional<DataStatisticsSave> loaded;
    int storedVersion = VERSION;
    const std::string text = GameSaveData::Get().Load(keyData);
    if (!text.empty()) {
        // Every failure in this block ends in the catch below, and loaded is set last, so a record
        // that breaks off halfway is not used in part.
        try {
            std::string why;
            const auto parsed = engine::JsonText::Parse(text, &why);
            if (!parsed) throw std::runtime_error("the stored record is " + why);
            const engine::Json& j = *parsed;
            DataStatisticsSave record;
            if (!j.is_object() || !engine::FromJsonValue(j, record))
                throw std::runtime_error("the stored record is not a JSON object");
            // The first layout had no version member.
            storedVersion = j.contains("version") ? record.version : 0;
            loaded = record;
        } catch (const std::exception& e) {
            spdlog::error("fernhollow: InitData exception = {}", e.what());
        }
    }

    if (loaded) {
        dataSave = *loaded;
        Upgrade(storedVersion);
    } else {
        // An absent record and an unreadable one both arrive here, and the Store below writes the
        // fresh record in their place.
        dataSave = DataStatisticsSave{};
        dataSave.firstTimestamp = static_cast<int>(engine::Clock::Current().UtcSeconds());
    }
    // Stored right after the upgrade, so the next start finds the current version and does not run
    // the old steps again, which would reset winTimes and the streaks.
    Store();

    todayTimestamp = TodayStamp();
    // A second start on the same day finds equal stamps and keeps the day's counts; only a later
    // day clears them.
    if (dataSave.lastLoginTimestamp < todayTimestamp) {
        dataSave.fetchMagicWandTimesToday = 0;
        dataSave.doubbleMagicWandTimesToday = 0;
    }
    dataSave.lastLoginTimestamp = todayTimestamp;
}

void DataStatistics::Upgrade(int storedVersion) {
    Info("game version = " + std::to_string(storedVersion));
    DataStatisticsSave& d = dataSave;
    // Each case fills in what its layout lacked and falls through to the next: version 0 runs all
    // the steps, version 1 the last two, and version 2 only clears Userage. A new layout needs its
    // step at the end of this chain. Any other number changes nothing but the version.
    switch (storedVersion) {
        case 0:
            // The win count is taken from the lifetime statistics, while the streaks and flags
            // below start from nothing.
            d.winTimes = LifetimeWins();
            d.signAndWinTimestamp = 0;
            d.lastPlayTimestamp = 0;
            d.signStreak = 0;
            d.signAndWinStreak = 0;
            d.winOneDay = 0;
            d.win6TimesStreak = 0;
            d.difficultyPoint = 0;
            d.gameinfo = 0;
            d.recordWin6TimesStreak3 = false;
            d.recordWin6TimesStreak5 = false;
            d.recordSignStreak = false;
            d.recordSignAndWinStreak = false;
            d.lastPlayRoundId = -1;
            [[fallthrough]];
        case 1:
            d.fetchMagicWandTimesToday = 0;
            d.doubbleMagicWandTimesToday = 0;
            [[fallthrough]];
        case 2: d.Userage = 0; break;
        default: break;
    }
    d.version = VERSION;
}

void DataStatistics::Store() { GameSaveData::Get().Save(keyData, dataSave); }

void DataStatistics::StartGame() {
    ++dataSave.playtimes;
    Store();
}

void DataStatistics::GameInfo() {
    ++dataSave.gameinfo;
    Store();
}

void DataStatistics::SetLastRoundId(int rid) {
    dataSave.lastPlayRoundId = rid;
    Store();
}

// Records a win. A daily win moves only the daily-win streak; any other win moves the difficulty
// point and the count of wins in one day. Both raise winTimes, and the callbacks run before that,
// so they still see the count without this win.
void DataStatistics::SetWinResult(bool isDaily) {
    DataStatisticsSave& d = dataSave;
    d.lastPlayRoundId = -1;
    // Zero means that no play day is recorded yet. Today is filled in, so a first normal win takes
    // the same-day branch below.
    if (d.lastPlayTimestamp == 0) d.lastPlayTimestamp = todayTimestamp;

    if (isDaily) {
        if (onShowProgress) onShowProgress();
        ++d.winTimes;
        if (d.signAndWinTimestamp == 0) {
            d.signAndWinStreak = 1;
        } else {
            // Widened before the subtraction so that it cannot overflow an int. A gap of 86400
            // means the last daily win was yesterday and extends the streak, and a longer gap
            // restarts it at 1. A second daily win on the same day has a gap of 0 and leaves it
            // alone.
            const int64_t gap = static_cast<int64_t>(todayTimestamp) - d.signAndWinTimestamp;
            if (gap == 86400) {
                // The flag is set from the third day on and stays set when the streak later
                // breaks.
                if (++d.signAndWinStreak >= 3) d.recordSignAndWinStreak = true;
            } else if (gap > 86400) {
                d.signAndWinStreak = 1;
            }
        }
        d.signAndWinTimestamp = todayTimestamp;
    } else {
        // The limit includes 150: a new player with 150 earlier wins still gets the call, and one
        // with 151 does not.
        if (IsNewPlayer() && d.winTimes <= 150 && onFinishLevel) onFinishLevel(GetCurrentLevelId());
        if (onShowProgress) onShowProgress();
        ++d.winTimes;
        UpdateDifficultyPoint(DP_DOWN);
        if (todayTimestamp == d.lastPlayTimestamp) {
            // Tested for exactly 6, so a day adds to the streak once and a seventh win adds
            // nothing.
            if (++d.winOneDay == 6) {
                ++d.win6TimesStreak;
                if (d.win6TimesStreak >= 3) d.recordWin6TimesStreak3 = true;
                if (d.win6TimesStreak >= 5) d.recordWin6TimesStreak5 = true;
            }
        } else {
            d.lastPlayTimestamp = todayTimestamp;
            // The last play day closed with fewer than six counted wins, which ends the run of
            // such days.
            if (d.winOneDay <= 5) d.win6TimesStreak = 0;
            d.winOneDay = 0;
        }
    }
    Store();
}

// Takes today's stamp afresh, not the one kept since InitData. A repeated call on the same day has
// a gap of 0 and changes neither streak, while a missed day also ends the daily-win streak.
void DataStatistics::SetSignStreak() {
    DataStatisticsSave& d = dataSave;
    const int t = TodayStamp();
    if (d.lastSignTimestamp == 0) d.lastSignTimestamp = t;
    const int64_t gap = static_cast<int64_t>(t) - d.lastSignTimestamp;
    if (gap == 86400) {
        if (++d.signStreak >= 3) d.recordSignStreak = true;
    } else if (gap > 86400) {
        d.signStreak = 1;
        d.signAndWinStreak = 0;
    }
    d.lastSignTimestamp = t;
    Store();
}

// Gives -1 until more than DP_PROTECT games have been started, so callers must treat that as no
// point yet and not as a low one.
int DataStatistics::GetDifficultyPoint() const {
    return dataSave.playtimes > DP_PROTECT ? dataSave.difficultyPoint : -1;
}

void DataStatistics::UpdateDifficultyPoint(int p) {
    if (dataSave.playtimes <= DP_PROTECT) return;
    const int64_t next = static_cast<int64_t>(dataSave.difficultyPoint) + p;
    // The sum is made in 64 bits and then held between 0 and DP_MAX: a point of 1 changed by -3
    // gives -2 and is stored as 0. The max keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow.
    dataSave.difficultyPoint = static_cast<int>(std::clamp<int64_t>(next, 0, std::max(0, DP_MAX)));
    Store();
}

void DataStatistics::SetMissionCode(int num, int codeNum) {
    // Once the count has reached codeNum, further calls change and store nothing.
    if (dataSave.missionCode >= codeNum) return;
    dataSave.missionCode += num;
    Store();
}

void DataStatistics::SetMissionLastTime(int t) {
    dataSave.MissionLastTime = t;
    Store();
}

bool DataStatistics::UpdateTime() const {
    // MissionLastTime has to be in local seconds too, as it is subtracted from LocalSeconds. A
    // difference of 86399 is still false and 86400 is true.
    return engine::Clock::Current().LocalSeconds() - dataSave.MissionLastTime > 86399;
}

void DataStatistics::SetMissionLevel(int l) {
    dataSave.LV = l;
    Store();
}

void DataStatistics::SetMissionExp(int e) {
    dataSave.starExp = e;
    Store();
}

// Both values are set before the record is handed over, so no record goes out with the new level
// and the old experience. It goes to Stage, where the two setters above use Save.
void DataStatistics::StageMissionLevelExp(int l, int e) {
    dataSave.LV = l;
    dataSave.starExp = e;
    GameSaveData::Get().Stage(keyData, dataSave);
}

void DataStatistics::AddMagicWandViaVideoTimes(bool fromGift) {
    if (fromGift)
        ++dataSave.doubbleMagicWandTimesToday;
    else
        ++dataSave.fetchMagicWandTimesToday;
    Store();
}

int DataStatistics::GetVideoTimesToday(bool fromGift) const {
    return fromGift ? dataSave.doubbleMagicWandTimesToday : dataSave.fetchMagicWandTimesToday;
}

void DataStatistics::OnAdConfigInited(VantorSDK::AdConfig* config) {
    if (!config) return;
    // Options with other names are passed over, and a number whose option is absent keeps its
    // present value.
    for (const auto& [key, value] : config->GetGameOpts()) {
        if (key == "success_dp")
            DP_DOWN = Utils::ParserInt(value, DP_DOWN);
        else if (key == "fail_dp")
            DP_UP = Utils::ParserInt(value, DP_UP);
        else if (key == "novice")
            DP_PROTECT = Utils::ParserInt(value, DP_PROTECT);
    }
    Info("ad config ready");
}

}  // namespace VantorGame
