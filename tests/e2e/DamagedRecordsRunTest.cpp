// The real program started on a store whose results records were damaged by hand: each loads as
// new with one log line naming it, and the game deals and shows its statistics screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

TEST(DamagedRecordsRunTest, DamagedStatisticsAndDailyRecordsLoadAsNewAndTheGameGoesOn) {
    const fs::path dir = ProgramRun::NewFolder("damaged-records");
    fs::create_directories(dir / "data");
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        prefs.SetString("draw1ModelStats", R"({"gamePlayed":"many",)");
        prefs.SetString("draw3ModelStats", "\x01\x02 not a record");
        prefs.SetString("2026_12", "[1,2,");
        prefs.SetString("allTimeCrown", "lots");
        prefs.Save();
    }
    // The statistics screen, opened from the menu, reads both draw modes' records.
    std::ofstream(dir / "run.script") << "wait 5\npress Game/Button\nwait 1\npress Box/Statistics\nwait 1\n";
    const ProgramRun run =
        ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info",
                                "--start-time", "2026-12-24T12:00:00Z", "--script", (dir / "run.script").string()});
    EXPECT_EQ(run.exitCode, 0) << run.log;
    for (const char* line : {"the stored draw1ModelStats cannot be read; it starts again as new",
                             "the stored draw3ModelStats cannot be read; it starts again as new",
                             "the stored daily records 2026_12 cannot be read; the month starts again as new",
                             "the stored allTimeCrown is not a count"})
        EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
    EXPECT_NE(run.log.find("fernhollow: dealt"), std::string::npos) << "the game did not go on";
    EXPECT_NE(run.log.find("uiStatistics:OPEN_ANIM_COMPLETE"), std::string::npos) << run.log;

    // The damaged texts were not kept: the records read back whole.
    engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
    const auto month = nlohmann::json::parse(prefs.GetString("2026_12", ""), nullptr, false);
    ASSERT_TRUE(month.is_array()) << prefs.GetString("2026_12", "");
    EXPECT_EQ(month.size(), 31u);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
