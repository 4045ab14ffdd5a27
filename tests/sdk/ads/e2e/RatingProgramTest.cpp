// The rating box in the real program: offered after the configured number of wins, and a rating of
// four or five stars opens this game's store page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/e2e/ProgramFolderTest.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/FileText.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StoredPiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// At 720 x 1280: the four kings' columns, the rating box's stars (one to five).
constexpr float kColumnX[] = {51.43f, 154.29f, 257.14f, 360.0f};
constexpr float kSingleCardY = 316;
constexpr int kStarY = 806;
constexpr int kStarX[] = {180, 270, 360, 450, 540};

std::string Sample(const char* name) { return fhtest::FileText(std::string(FH_SOURCE_DIR) + "/assets/SelfAd/" + name); }

class RatingProgramTest : public e2e::ProgramFolderTest {
protected:
    void SetUp() override {
        server_.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})", "application/json"});
        // Rating is offered while self-promotion can show: the catalogue has an app with its pictures.
        server_.Set(
            "/content/remote_config/conf/normal.conf",
            {200,
             json({{"show", "true"},
                   {"icon", {"x.png"}},
                   {"app",
                    {{{"url", "market://details?id=com.promoted"}, {"priority", 1}, {"portrait_pic", {"p.png"}}}}}})
                 .dump(),
             "application/json"});
        server_.Set("/content/remote_config/icon/x.png", {200, Sample("icon/sample_icon_1.png")});
        server_.Set("/content/remote_config/pic/p.png", {200, Sample("pic/sample_app_1.png")});
    }

    // A saved draw-one game that four taps win.
    void SaveAlmostWonGame() {
        engine::PlayerPrefs prefs(dir_ / "data" / engine::PlayerPrefs::kFileName);
        fhtest::Put(prefs, fhtest::SavedGame(fhtest::FourKingsLeft(), "0", "12/24/2026",
                                             R"({"score":480,"moves":96,"timeElapse":240})"));
        prefs.Save();
    }
    // Wins the saved game, waits for the rating box's turn and taps a star (0: none).
    e2e::ProgramRun WinAndRate(int stars, const std::string& ratePop) {
        server_.Set(
            HttpTestServer::kSettings,
            {200, json({{"ad_provider", "own=1"}, {"app_opts", "rate_pop=" + ratePop}}).dump(), "application/json"});
        SaveAlmostWonGame();
        std::string script = "wait 3\n";
        for (float x : kColumnX)
            script += "tap " + std::to_string(x) + " " + std::to_string(kSingleCardY) + "\nwait 0.5\n";
        script += "wait 4\nscreenshot rate.png\n";
        if (stars > 0) script += "tap " + std::to_string(kStarX[stars - 1]) + " " + std::to_string(kStarY) + "\n";
        return RunScript(script + "wait 1\nquit\n", {"--size", "720x1280", "--seed", "3", "--log-level", "info",
                                                     "--start-time", "2026-12-24T10:00:00Z"});
    }
    std::string Opened() const { return fhtest::FileText(data() / "opened_urls.jsonl"); }

    HttpTestServer server_;
};

TEST_F(RatingProgramTest, TheSecondWinOffersTheBoxAndFiveStarsOpenTheStorePage) {
    server_.WriteServices(dir_ / "data", {{"appId", "c.d"}});
    auto first = WinAndRate(0, "2");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_NE(first.log.find("RateController IsShowRate show = False, saveData.askedRateTime = 1"), std::string::npos)
        << first.log;
    auto second = WinAndRate(5, "2");
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_NE(second.log.find("RateController IsShowRate show = True, saveData.askedRateTime = 2"), std::string::npos)
        << second.log;
    EXPECT_NE(second.log.find("RateController Rate star = 5"), std::string::npos) << second.log;
    EXPECT_NE(Opened().find(R"("url":"market://details?id=c.d")"), std::string::npos) << Opened();
}

TEST_F(RatingProgramTest, ThreeStarsAreRecordedWithoutOpeningTheStore) {
    server_.WriteServices(dir_ / "data", {{"appId", "c.d"}});
    auto run = WinAndRate(3, "1");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("RateController Rate star = 3"), std::string::npos) << run.log;
    EXPECT_EQ(Opened().find("market://details?id=c.d"), std::string::npos) << Opened();
}

}  // namespace
