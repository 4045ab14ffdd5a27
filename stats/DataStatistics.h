// The player's progress record: games counted and won, difficulty point, last deal, starts, streaks, goal and medal figures.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "sdk/bus/UmengEvent.h"
#include "stats/DataStatisticsSave.h"

namespace VantorSDK {
class AdConfig;
}

namespace VantorGame {

// Made on first access: reads "DataStatistics" (an unreadable record is logged and replaced),
// upgrades an older layout, stores it, takes today's day stamp and listens for the kit's
// configuration, whose game options may change DP_UP, DP_DOWN and DP_PROTECT. Every change is
// written through at once. Day counters compare day stamps (engine::Clock local date, midnight
// read as UTC); a new day is more than 86,399 seconds after the stored stamp.
class DataStatistics : public engine::Singleton<DataStatistics> {
public:
    using DataStatisticsSave = VantorGame::DataStatisticsSave;

    static constexpr const char* keyData = "DataStatistics";
    static constexpr int VERSION = 3;
    // Records made before this moment (2019-08-15 00:00 UTC) belong to players of old versions.
    static constexpr int NEW_PLAYER_SINCE = 1565827200;

    int DP_UP = 20;     // remote "fail_dp": a normal deal given up
    int DP_DOWN = -60;  // remote "success_dp": a normal deal won
    int DP_MAX = 200;
    int DP_PROTECT = 3;  // remote "novice": counted games before dp moves
    DataStatisticsSave dataSave;
    int todayTimestamp = 0;

    // The victory screen's theme bar (refreshed before a win is added), attached while it exists,
    // and the analytics hook of a finished level (the level hook's own line unless replaced).
    std::function<void()> onShowProgress;
    std::function<void(const std::string&)> onFinishLevel = &UmengEvent::UmengFinishLevel;

    void Awake() override;
    void OnDestroy() override;

    int playTimes() const { return dataSave.playtimes; }
    int winTimes() const { return dataSave.winTimes; }
    bool isRated() const { return dataSave.isRated; }
    bool IsNewPlayer() const { return dataSave.firstTimestamp > NEW_PLAYER_SINCE; }

    void StartGame();
    void GameInfo();
    int GameInfoCount() const { return dataSave.gameinfo; }
    void SetLastRoundId(int rid);
    int GetLastRoundId() const { return dataSave.lastPlayRoundId; }
    std::string GetCurrentLevelId() const { return std::to_string(dataSave.winTimes + 1); }
    void SetWinResult(bool isDaily);
    void SetSignStreak();
    // -1 while the player is protected (playtimes <= DP_PROTECT).
    int GetDifficultyPoint() const;
    void UpdateDifficultyPoint(int p);
    int GetMissionCode() const { return dataSave.missionCode; }
    void SetMissionCode(int num, int codeNum);
    int GetMissionLastTime() const { return dataSave.MissionLastTime; }
    void SetMissionLastTime(int t);
    // True when the local time now is more than 86,399 seconds after MissionLastTime.
    bool UpdateTime() const;
    int GetMissionLevel() const { return dataSave.LV; }
    void SetMissionLevel(int l);
    int GetMissionExp() const { return dataSave.starExp; }
    void SetMissionExp(int e);
    // Level and stars together, staged in the store without a flush: the caller commits them with
    // the rest of its change (a collected goal reward).
    void StageMissionLevelExp(int l, int e);
    void AddMagicWandViaVideoTimes(bool fromGift);
    int GetVideoTimesToday(bool fromGift) const;

    // Takes the tuning values from the configuration's game options; a value that is not a
    // decimal integer keeps the current one. Also the "ad_config_inited" listener.
    void OnAdConfigInited(VantorSDK::AdConfig* config);

    // Today's day stamp on the program's clock.
    static int TodayStamp();

private:
    void InitData();
    void Upgrade(int storedVersion);
    void Store();

    // Lets the bus listener (which outlives this object) know whether it is still alive.
    std::shared_ptr<DataStatistics*> alive_;
};

}  // namespace VantorGame
