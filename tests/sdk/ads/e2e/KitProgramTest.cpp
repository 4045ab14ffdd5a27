// The kit's start in the real program: watchdog verdicts, the configuration from the settings document,
// the fallback file or the cache, and the consent question on the first eligible run only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/ProgramFolderTest.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;

// The log line for this document lists admob and u3d but not fb, whose value is 0, so a provider
// has to be switched on to be named.
constexpr const char* kProviders = R"({"ad_provider":"admob=1;fb=0;u3d=1","ad_opts":"banner_on=1"})";

// Every test drives the kit's scene against its own server and data folder, since gtest builds a
// new fixture per test. Within a test both outlive a run, which lets one run find what an earlier
// one stored and makes request counts add up.
class KitProgramTest : public e2e::ProgramFolderTest {
protected:
    // Only the settings get a default reply here. The watchdog's reply and the services file are
    // left to each test, which has to put them in place before Run.
    void SetUp() override { server_.Set(HttpTestServer::kSettings, {200, kProviders, "application/json"}); }

    // One headless run of the kit's scene with the script's lines.
    e2e::ProgramRun Run(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"--size", "180x320", "--scene", "Prefabs/SdkKitTest", "--log-level", "debug"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunScript(script, args);
    }
    void Watchdog(const std::string& reply) {
        server_.Set(HttpTestServer::kWatchdog, {200, reply, "application/json"});
    }
    static bool Has(const e2e::ProgramRun& run, const std::string& part) {
        return run.log.find(part) != std::string::npos;
    }

    HttpTestServer server_;
};

TEST_F(KitProgramTest, WatchdogVerdicts) {
    struct Case {
        std::string name;
        HttpTestServer::Endpoint reply;
        bool configured;   // the configuration became ready
        bool consent;      // the consent dialog was shown
        const char* line;  // a line the run logs
        int requests;      // watchdog requests made
    };
    // A 200 reply is final even when it cannot be parsed, so garbage costs one request, while
    // status 500 is asked again up to four requests. In the blocked case the consent dialog is
    // expected although is_teu is 0, and the configuration stays out.
    const Case cases[] = {
        {"clear", {200, R"({"is_hit":0,"is_teu":0})"}, true, false, "WatchDog answered: is_hit = 0, is_teu = 0", 1},
        {"blocked", {200, R"({"is_hit":1,"is_teu":0})"}, false, true, "WatchDog is bad state: True", 1},
        {"consent", {200, R"({"is_hit":0,"is_teu":1})"}, true, true, "is_teu = 1", 1},
        {"garbage", {200, "", "text/html", 0, true}, false, false, "WatchDog no answer (the reply is not JSON)", 1},
        {"errors", {500, "down"}, false, false, "WatchDog no answer (HTTP status 500)", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The data folder holds the cached settings document, so each case begins without one. The
        // removal takes the services file with it, hence the new one right after.
        fs::remove_all(dir_ / "data");
        server_.WriteServices(dir_ / "data");
        server_.Set(HttpTestServer::kWatchdog, c.reply);
        // The server lives through the whole loop, so its counters are compared by difference: the
        // errors case starts at 4 after four cases of one request each and must end at 8.
        const int before = server_.Count(HttpTestServer::kWatchdog);
        const int settingsBefore = server_.Count(HttpTestServer::kSettings);
        // The run has to last long enough for all four requests of the errors case.
        auto run = Run("wait 12\n");
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(Has(run, c.line)) << run.log;
        EXPECT_EQ(Has(run, "AdKitStartup configuration ready, providers = admob,u3d"), c.configured) << run.log;
        EXPECT_EQ(Has(run, "UIGDPRConfirmDialog shown"), c.consent);
        EXPECT_EQ(server_.Count(HttpTestServer::kWatchdog) - before, c.requests);
        // The settings are asked for only in a cleared run.
        EXPECT_EQ(server_.Count(HttpTestServer::kSettings) > settingsBefore, c.configured);
    }
}

TEST_F(KitProgramTest, ASilentWatchdogKeepsTheRunBlocked) {
    // With a timeout of 1 s the first attempt fails well inside the 3.5 s run.
    server_.WriteServices(dir_ / "data", {{"requestTimeoutSeconds", 1}});
    server_.Set(HttpTestServer::kWatchdog, {200, "", "text/plain", 0, false, true});
    auto run = Run("wait 3.5\n", {"--paced"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Has(run, "AssetDownloader attempt 1 failed (Timeout")) << run.log;
    EXPECT_FALSE(Has(run, "WatchDog answered"));
    EXPECT_FALSE(Has(run, "configuration ready"));
    // Without a verdict the settings are not even asked for. The plain count will do, as the
    // server is new in this test.
    EXPECT_EQ(server_.Count(HttpTestServer::kSettings), 0);
}

TEST_F(KitProgramTest, TheFallbackFileIsAskedForOnceAfterFiveCountedEmptyReads) {
    server_.WriteServices(dir_ / "data");
    Watchdog(R"({"is_hit":0,"is_teu":0})");
    // This replaces the reply from SetUp with valid JSON that holds no values, so the reads come
    // back empty.
    server_.Set(HttpTestServer::kSettings, {200, "{}", "application/json"});
    const std::string fallback = HttpTestServer::FallbackPath(HttpTestServer::kAppId);
    // The header is not counted, which leaves the 2 rows of the log line. The quotes belong to the
    // CSV and not to the value: own=1;fb=1 becomes providers own,fb.
    server_.Set(fallback, {200, "key,type,value\r\nad_provider,string,\"own=1;fb=1\"\r\nad_opts,string,full_on=1\r\n"});
    // Empty reads are counted at most every 3 s, from the first read on: the fifth count comes about
    // 12.5 s in and the request at the next read.
    auto early = Run("wait 12\n");
    // Counts at about 0.5, 3.5, 6.5, 9.5 and 12.5 s put the fifth just past the end of this 12 s
    // run.
    EXPECT_EQ(server_.Count(fallback), 0) << early.log;
    EXPECT_FALSE(Has(early, "configuration ready"));

    // The second run starts from a fresh folder, so nothing stored by the early run can shorten
    // its wait.
    fs::remove_all(dir_ / "data");
    server_.WriteServices(dir_ / "data");
    auto run = Run("wait 40\n");
    // The early run made no request, so this total belongs to the long run alone. Its 40 s go far
    // beyond the first request and would reveal a repeated one.
    EXPECT_EQ(server_.Count(fallback), 1) << run.log;
    EXPECT_TRUE(Has(run, "RemoteConfig fallback: 2 rows loaded"));
    EXPECT_TRUE(Has(run, "AdKitStartup configuration ready, providers = own,fb")) << run.log;
}

TEST_F(KitProgramTest, ASecondStartOfflineUsesTheCachedDocument) {
    server_.WriteServices(dir_ / "data");
    Watchdog(R"({"is_hit":0,"is_teu":0})");
    auto first = Run("wait 3\n");
    ASSERT_TRUE(Has(first, "providers = admob,u3d")) << first.log;
    ASSERT_TRUE(fs::exists(dir_ / "data/remote_settings.json"));
    // The settings server is gone; the watchdog still answers.
    server_.Set(HttpTestServer::kSettings, {503, "gone"});
    // The data folder is deliberately kept, as the document saved by the first run is all this one
    // can be configured from.
    auto second = Run("wait 3\n");
    EXPECT_TRUE(Has(second, "remote settings: 3 values from the cached document") ||
                Has(second, "values from the cached document"))
        << second.log;
    EXPECT_TRUE(Has(second, "providers = admob,u3d")) << second.log;
    // A cached document does not replace the fetch: it is still tried, and its failure is logged.
    EXPECT_TRUE(Has(second, "remote settings: fetch failed (HTTP status 503)"));
}

TEST_F(KitProgramTest, TheConsentQuestionComesOnTheFirstEligibleRunOnly) {
    server_.WriteServices(dir_ / "data");
    Watchdog(R"({"is_hit":0,"is_teu":1})");
    // The agree button sits right of the panel's middle, 180 units below the centre.
    auto first = Run("wait 2\ntap 510 820\nwait 1\n");
    EXPECT_TRUE(Has(first, "UIGDPRConfirmDialog shown")) << first.log;
    EXPECT_TRUE(Has(first, "UIGDPRConfirmDialog answer: agree")) << first.log;
    // The watchdog still answers is_teu = 1 and the folder is the same, so only the answer given
    // in the first run can keep the dialog away.
    auto second = Run("wait 2\n");
    EXPECT_FALSE(Has(second, "UIGDPRConfirmDialog shown")) << second.log;
    EXPECT_TRUE(Has(second, "providers = admob,u3d"));
}

}  // namespace

namespace {

TEST(KitProgramClock, TheWatchdogAsksWithTheTestClocksTime) {
    const fs::path folder = e2e::ProgramRun::NewFolder("clock");
    HttpTestServer server;
    server.WriteServices(folder / "data");
    server.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})"});
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the program starts. The clock moves on by a day, 86400 s, in its first line.
    std::ofstream(folder / "run.script") << "clock 86400\nwait 0.5\n";
    auto run =
        e2e::ProgramRun::Start(folder, {"--headless", "--size", "180x320", "--data-dir", (folder / "data").string(),
                                        "--scene", "Prefabs/SdkKitTest", "--script", (folder / "run.script").string(),
                                        "--start-time", "2100-01-01T00:00:00Z", "--utc-offset", "+02:00"});
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // 2100-01-01T00:00:00Z is 4102444800 in Unix time, and the script's 86400 s make it
    // 4102531200. The two hours of the UTC offset must not appear in it.
    EXPECT_EQ(server.LastQuery(HttpTestServer::kWatchdog), "req=com.example.test&t=4102531200") << run.log;
    fs::remove_all(folder);
}

}  // namespace
