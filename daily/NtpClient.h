// The calendar clock: the local date-time from which the daily calendar takes its current month.
#pragma once

#include <cstdint>

#include "daily/YearMonth.h"
#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"

namespace VantorGame {

// The reading comes from engine::Clock::Current() (the machine's local date unless a test clock
// is installed). It is taken when the instance is made and at each StartSyncTime, never advanced
// in between, so a run that crosses the end of a month keeps the month of its last reading.
class NtpClient : public engine::Singleton<NtpClient> {
public:
    void Awake() override;

    // Takes a new reading.
    void StartSyncTime();

    const engine::LocalDate& now() const { return now_; }
    // Local seconds since 1970 (read as if UTC) of the reading.
    int64_t nowSeconds() const { return nowSeconds_; }
    // 0 while a reading is held, -1 while none is.
    int running() const { return running_; }

    // The calendar's "next" page and its "previous" page.
    YearMonth CurrentMonth() const { return YearMonth{now_.year, now_.month}; }
    YearMonth PreviousMonth() const { return CurrentMonth().Previous(); }

private:
    engine::LocalDate now_;
    int64_t nowSeconds_ = 0;
    int running_ = -1;
};

}  // namespace VantorGame
