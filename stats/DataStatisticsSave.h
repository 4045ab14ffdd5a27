// The stored progress record: counts, day stamps, streaks, difficulty point, goal and medal figures.
#pragma once

#include "engine/data/JsonRecord.h"

namespace VantorGame {

// Stored under "DataStatistics" as one JSON object, members in this order. Timestamps named
// *Timestamp (apart from firstTimestamp) and MissionLastTime are day stamps: a local date's
// midnight read as if it were UTC, in seconds since 1970.
struct DataStatisticsSave {
    bool isRated = false;
    int playtimes = 0;
    int firstTimestamp = 0;  // UTC seconds when the record was first made
    int winTimes = 0;
    int lastPlayTimestamp = 0;
    int lastSignTimestamp = 0;
    int lastLoginTimestamp = 0;
    int winOneDay = 0;
    int win6TimesStreak = 0;
    int signStreak = 0;
    int signAndWinStreak = 0;
    int signAndWinTimestamp = 0;
    bool recordWin6TimesStreak3 = false;
    bool recordWin6TimesStreak5 = false;
    bool recordSignStreak = false;
    bool recordSignAndWinStreak = false;
    int lastPlayRoundId = -1;
    int difficultyPoint = 0;
    int version = 3;
    int gameinfo = 0;
    int fetchMagicWandTimesToday = 0;
    int doubbleMagicWandTimesToday = 0;
    int Userage = 0;
    int missionCode = 0;
    int LV = 1;
    int starExp = 0;
    int MissionLastTime = 0;
};
FH_JSON_RECORD(DataStatisticsSave, isRated, playtimes, firstTimestamp, winTimes, lastPlayTimestamp, lastSignTimestamp,
               lastLoginTimestamp, winOneDay, win6TimesStreak, signStreak, signAndWinStreak, signAndWinTimestamp,
               recordWin6TimesStreak3, recordWin6TimesStreak5, recordSignStreak, recordSignAndWinStreak,
               lastPlayRoundId, difficultyPoint, version, gameinfo, fetchMagicWandTimesToday,
               doubbleMagicWandTimesToday, Userage, missionCode, LV, starExp, MissionLastTime)

}  // namespace VantorGame
