// A calendar month: the key its daily records are stored under, its length and its neighbours.
#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace VantorGame {

struct YearMonth {
    int year = 1970;
    int month = 1;  // 1..12

    bool Valid() const { return month >= 1 && month <= 12; }
    // Year and month without leading zeros, joined by "_": "2022_1".
    std::string Key() const { return std::to_string(year) + "_" + std::to_string(month); }
    // 28 to 31; 0 for a month outside 1..12.
    int Days() const { return engine::Clock::DaysInMonth(year, month); }
    // December of the year before for January.
    YearMonth Previous() const { return month <= 1 ? YearMonth{year - 1, 12} : YearMonth{year, month - 1}; }
    YearMonth Next() const { return month >= 12 ? YearMonth{year + 1, 1} : YearMonth{year, month + 1}; }
    bool operator==(const YearMonth&) const = default;
};

}  // namespace VantorGame
