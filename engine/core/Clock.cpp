/*
 * Converts between seconds since 1970 and calendar dates with integer arithmetic alone, and
 * supplies the clock that the program reads. Dates are computed in 400-year eras of 146097 days,
 * with years starting in March so that the leap day falls last.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
Clock* installed = nullptr;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count towards the previous March-based year: 1970-01-01 becomes year
    // 1969, day 306, and the result is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

LocalDate Clock::DateOf(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rem = seconds % 86400;
    // Division truncates towards zero, so times before 1970 are shifted down: -1 becomes day -1 at
    // 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    LocalDate out;
    out.hour = static_cast<int>(rem / 3600);
    out.minute = static_cast<int>(rem % 3600 / 60);
    out.second = static_cast<int>(rem % 60);
    // Adding 11 keeps the sum positive for negative days: day 0 gives 4, day -1 gives 3.
    out.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the March-based year for January and February.
    y += m <= 2;
    out.year = static_cast<int>(y);
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    out.dayOfYear = static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
    return out;
}

int64_t Clock::DayStamp(int year, int month, int day) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400;
}

Clock& Clock::Current() {
    static SystemClock system;
    // Checked on every call, so Install takes effect at once.
    return installed ? *installed : system;
}

void Clock::Install(Clock* clock) { installed = clock; }

double SystemClock::RealSeconds() const {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is changed, so differences are reliable.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetSeconds(int64_t utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, including daylight saving in force at that instant.
    return local.tm_gmtoff;
}

}  // namespace engine
