// A fixture for saved-data holders: a fresh data folder, a manual clock on a chosen local date, and
// restarts of the program on the same folder (every single instance is made again and reads the store).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/AppRun.h"
#include "tests/support/TestName.h"

namespace fhtest {

class SavedDataRun : public ::testing::Test {
protected:
    void SetUp() override {
        SetLocalDate(2026, 3, 10);
        run_.Start();
    }
    void TearDown() override { run_.Stop(); }

    // A new run of the program on the same data folder.
    void Restart() { run_.Restart(); }
    // The program stopped and its data folder emptied; Start() begins the next run.
    void ClearData() { run_.ClearData(); }
    void Start() { run_.Start(); }
    // The clock reads this local date at the given hour (local time = UTC + offset).
    void SetLocalDate(int year, int month, int day, int hour = 10, int64_t offsetSeconds = 0) {
        clock_.SetOffset(offsetSeconds);
        clock_.SetUtc(engine::Clock::DayStamp(year, month, day) + hour * 3600 - offsetSeconds);
    }
    void AdvanceDays(int days) { clock_.Advance(86400.0 * days); }

    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::Instance().GetString(key); }
    static bool Has(const std::string& key) { return engine::PlayerPrefs::Instance().HasKey(key); }
    static void Put(const std::string& key, const std::string& text) {
        engine::PlayerPrefs::Instance().SetString(key, text);
    }

    engine::ManualClock clock_;
    AppRun run_{TestName("saved"), {.clock = &clock_}};
};

}  // namespace fhtest
