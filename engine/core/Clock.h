// The one source of real time, universal seconds and the local date; replaced by ManualClock in tests.
#pragma once

#include <cstdint>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  // 1..366
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a steady clock since an arbitrary origin.
    virtual double RealSeconds() const = 0;
    // Whole seconds since 1970-01-01 00:00 UTC.
    virtual int64_t UtcSeconds() const = 0;
    // Seconds to add to universal time to get local time at the given instant.
    virtual int64_t UtcOffsetSeconds(int64_t utcSeconds) const = 0;

    int64_t LocalSeconds() const { return UtcSeconds() + UtcOffsetSeconds(UtcSeconds()); }
    LocalDate LocalNow() const { return DateOf(LocalSeconds()); }
    // Breaks seconds since 1970 (read as UTC) into a calendar date and time of day.
    static LocalDate DateOf(int64_t seconds);
    // Seconds since 1970 of the given calendar date's midnight, read as UTC.
    static int64_t DayStamp(int year, int month, int day);
    // 28 to 31 in the proleptic Gregorian calendar; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // The clock the program runs on; SystemClock unless one was installed.
    static Clock& Current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void Install(Clock* clock);
};

class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    int64_t UtcSeconds() const override;
    int64_t UtcOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that moves only when told to; for tests and scripted runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t utcSeconds = 1767225600, int64_t offsetSeconds = 0)
        : utc_(static_cast<double>(utcSeconds)), offset_(offsetSeconds) {}
    double RealSeconds() const override { return real_; }
    int64_t UtcSeconds() const override { return static_cast<int64_t>(utc_); }
    int64_t UtcOffsetSeconds(int64_t) const override { return offset_; }

    void Advance(double seconds) {
        real_ += seconds;
        utc_ += seconds;
    }
    void SetUtc(int64_t seconds) { utc_ = static_cast<double>(seconds); }
    void SetOffset(int64_t seconds) { offset_ = seconds; }

private:
    double real_ = 0;
    double utc_;
    int64_t offset_;
};

}  // namespace engine
