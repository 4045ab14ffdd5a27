// A fixture for saved-data holders: a fresh data folder, a manual clock on a chosen local date, and
// restarts of the program on the same folder (every single instance is made again and reads the store).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

namespace fhtest {

class SavedDataRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() / ("fh-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        engine::DataFolder::Init(dir_);
        SetLocalDate(2026, 3, 10);
        engine::Clock::Install(&clock_);
        app_ = std::make_unique<engine::Application>();
    }
    void TearDown() override {
        app_.reset();
        engine::PlayerPrefs::CloseInstance();
        engine::Clock::Install(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // A new run of the program on the same data folder.
    void Restart() {
        app_.reset();
        engine::PlayerPrefs::CloseInstance();
        app_ = std::make_unique<engine::Application>();
    }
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

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace fhtest
