// The daily challenges' results: one list of 31 day scores per month and the all-time crown count.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "daily/YearMonth.h"
#include "engine/core/Singleton.h"

namespace VantorGame {

// A day is solved when its score is above 0. Each month is stored under its key ("2021_3") as a
// JSON array of 31 numbers, element d - 1 for day d; the crown count under "allTimeCrown" as the
// JSON text of one number. A month is read on first use (a month never seen is stored as 31 zeros
// at once) and kept for the run; every change is written through at once. Stored texts that
// cannot be read start again as new, with a log line; a list of another length is cut or padded
// to 31 and negative scores read as 0. Dates outside the calendar (month not 1..12, day not
// 1..31) are refused with a log line: reads give 0, writes change nothing.
class DataDaily : public engine::Singleton<DataDaily> {
public:
    static constexpr const char* ALL_TIME_CROWN_KEY = "allTimeCrown";
    static constexpr int DAYS = 31;

    // The month the calendar shows; 0 while none was chosen in this run. Not stored.
    int showingMonth = 0;
    int showingYear = 0;
    int allTimeCrown = 0;
    std::map<std::string, std::vector<int>> cachedScores;

    void Awake() override;

    int GetScore(int year, int month, int day);
    bool Solved(int year, int month, int day) { return GetScore(year, month, day) > 0; }
    // Days of the month with a score above 0.
    int GetCompleteCount(int year, int month);
    // True when score is strictly above every day of the month (any score above 0 for a month
    // with no solved day).
    bool TopScoreInMonth(int year, int month, int score);
    // The day's score becomes score (also a lower one); a day solved for the first time adds a crown.
    void SetTodayScore(int year, int month, int day, int score);

    static int DaysInMonth(int year, int month) { return YearMonth{year, month}.Days(); }
    // Solved days a month medal needs: 10 for medal 0, 20 for medal 1, every day for medal 2.
    static int MedalTarget(int medal, int daysInMonth) { return medal == 0 ? 10 : medal == 1 ? 20 : daysInMonth; }
    // The medal won at the moment a month's solved-day count becomes solvedDays, or -1 for none.
    static int MedalReached(int solvedDays, int daysInMonth) {
        for (int medal = 0; medal < 3; ++medal)
            if (solvedDays == MedalTarget(medal, daysInMonth)) return medal;
        return -1;
    }

private:
    // The month's list, read or made on first use; nullptr for a month outside 1..12.
    std::vector<int>* Month(int year, int month);
    void StoreMonth(const std::string& key, const std::vector<int>& scores);
    void StoreCrowns();
};

}  // namespace VantorGame
