// The real program's log on a run that shows advertisements and records analytics: identifiers and
// keys from the remote settings and the services file never reach it, at the most talkative level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ProgramRun.h"
#include "tests/support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Values no other text of a run holds, so any occurrence in the log is a leak.
constexpr const char* kSecrets[] = {
    "unit7f3a-banner",  "unit7f3a-full",       "unit7f3a-video",
    "appkey51c2e9d04b", "gamekey0d9e8f7a6b5c", "secret9a1b2c3d4e5f",
};

TEST(LogHygieneProgramTest, NoLogLineCarriesAUnitIdKeyOrToken) {
    const fs::path folder = e2e::ProgramRun::NewFolder("LogHygiene");
    HttpTestServer server;
    server.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})", "application/json"});
    const json settings = {{"ad_provider", "admob=1;u3d=1"},
                           {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"},
                           {"full_opts_extra", "times=1"},
                           {"banner_opts", "admob_b=10"},
                           {"full_opts", "admob_f=10"},
                           {"video_opts", "admob_v=10"},
                           {"admob_ids", "admob_b=unit7f3a-banner;admob_f=unit7f3a-full;admob_v=unit7f3a-video"},
                           {"u3d_ids", "app_key=appkey51c2e9d04b"},
                           {"app_opts", "ad_loading=1"}};
    server.Set(HttpTestServer::kSettings, {200, settings.dump(), "application/json"});
    server.WriteServices(
        folder / "data",
        {{"keys", {{"analyticsGameKey", "gamekey0d9e8f7a6b5c"}, {"analyticsSecretKey", "secret9a1b2c3d4e5f"}}},
         {"houseAds", {{"all", {{"all", {{"latency", 0}, {"fillRate", 1}}}}}}}});
    // A first deal (an interstitial at every opportunity), the panel closed, and a new game.
    std::ofstream(folder / "run.script") << "wait 4\ntap 650 70\nwait 1\ntap 360 1214\nwait 0.5\ntap 220 832\n"
                                            "wait 3\ntap 650 70\nwait 1\nbackground\nquit\n";
    const fs::path logFile = folder / "fernhollow.log";
    const auto run = e2e::ProgramRun::Start(
        folder, {"--headless", "--size", "720x1280", "--data-dir", (folder / "data").string(), "--seed", "7",
                 "--script", (folder / "run.script").string(), "--log-level", "debug", "--log-file", logFile.string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // The run reached the places that handle the values.
    EXPECT_NE(run.log.find("house ads: admob shows interstitial"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("services: key analyticsGameKey"), std::string::npos) << run.log;

    std::ifstream in(logFile);
    const std::string fileLog(std::istreambuf_iterator<char>(in), {});
    EXPECT_FALSE(fileLog.empty());
    for (const char* secret : kSecrets) {
        EXPECT_EQ(run.log.find(secret), std::string::npos) << secret << " is in the log:\n" << run.log;
        EXPECT_EQ(fileLog.find(secret), std::string::npos) << secret << " is in the log file";
    }
    fs::remove_all(folder);
}

}  // namespace
