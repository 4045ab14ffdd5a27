/*
 * Converts between seconds since 1970 and calendar dates with std::chrono, and reads the system's
 * clocks. The calendar functions know no time zone: callers add the local offset first, as
 * LocalNow does. Current hands out the installed clock, or else a shared SystemClock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
Clock* installed = nullptr;

// The first day of the month, in the proleptic Gregorian calendar.
std::chrono::sys_days FirstOfMonth(int year, int month) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / 1};
}
}  // namespace

LocalDate Clock::DateOf(int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds{seconds}};
    // floor rounds towards the past, so times before 1970 keep a positive time of day: -1 gives
    // 1969-12-31 23:59:59.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    LocalDate out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(clock.hours().count());
    out.minute = static_cast<int>(clock.minutes().count());
    out.second = static_cast<int>(clock.seconds().count());
    // The difference is 0 on 1 January, hence the added one.
    out.dayOfYear = static_cast<int>((day - FirstOfMonth(out.year, 1)).count()) + 1;
    out.dayOfWeek = static_cast<int>(weekday{day}.c_encoding());
    return out;
}

int64_t Clock::DayStamp(int year, int month, int day) {
    using namespace std::chrono;
    // Counted from the first of the month, so day 0 is the last day of the month before.
    const sys_days date = FirstOfMonth(year, month) + days{day - 1};
    // Days past the month's end carry over as well: January 32 gives February 1. The month itself
    // is not carried and must be 1..12.
    return static_cast<int64_t>(date.time_since_epoch().count()) * 86400;
}

int Clock::DaysInMonth(int year, int month) {
    using namespace std::chrono;
    if (month < 1 || month > 12) return 0;
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                   std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

Clock& Clock::Current() {
    // Made on first use and kept, so the returned reference stays valid after another clock is
    // installed.
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::Install(Clock* clock) { installed = clock; }

double SystemClock::RealSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetSeconds(int64_t utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // The offset is looked up for the given instant, so it follows daylight saving; one hour east
    // of UTC gives 3600.
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace engine
