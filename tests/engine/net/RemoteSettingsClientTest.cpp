// The remote settings client: cached document first, good replies replace and announce, bad ones change nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/RemoteSettingsClient.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary data folder, a local HTTP server and a client whose policy
// admits only 127.0.0.1. Nothing here runs in the background on the test's behalf: a test starts a
// fetch, then calls Settle, which pumps the HTTP client until the settings client's counters reach
// the expected totals.
class RemoteSettingsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Init(dir_);
        HttpPolicy p;
        p.allowedHosts = {"127.0.0.1"};
        http_.SetPolicy(p);
    }
    // The counts are totals over the client's lifetime, so waiting for a second good reply asks
    // for 2, not 1. A count that overshoots never matches, runs to the five-second deadline and
    // fails in the assertions below. Those assertions leave only this helper; the calling test
    // goes on.
    void Settle(RemoteSettingsClient& c, int fetched, int failed) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while ((c.fetched() != fetched || c.failed() != failed) && std::chrono::steady_clock::now() < end) {
            http_.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(c.fetched(), fetched);
        ASSERT_EQ(c.failed(), failed);
    }

    // Declaration order matters: dir_ is initialised from folder_, so folder_ must come first.
    fhtest::TempFolder folder_{fhtest::TestName("rs")};
    const fs::path dir_ = folder_.path();
    HttpTestServer server_;
    HttpClient http_;
};

TEST_F(RemoteSettingsClientTest, ParseKeepsStringMembersOfAnObjectOnly) {
    int skipped = 0;
    // "a" and "c" are strings and are kept; the number and the null are skipped and counted,
    // giving 2 and 2.
    auto v = RemoteSettingsClient::Parse(R"({"a":"1","b":2,"c":"x=1;y=2","d":null})", nullptr, &skipped);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->size(), 2u);
    EXPECT_EQ(skipped, 2);
    // Valid JSON that is not an object is refused just like text that does not parse.
    for (const char* bad : {"[]", "\"x\"", "<html>", "", "{\"a\":"})
        EXPECT_FALSE(RemoteSettingsClient::Parse(bad)) << bad;
}

TEST_F(RemoteSettingsClientTest, FetchCachesAndASecondRunStartsFromTheCache) {
    server_.Set(HttpTestServer::kSettings, {200, R"({"ad_provider":"admob=1"})"});
    int updates = 0;
    {
        // The inner scope destroys this client before the next one is made, so the second can know
        // the value only through what was stored on disk.
        RemoteSettingsClient c(http_);
        c.AddUpdateListener([&] { ++updates; });
        c.SetAddress(server_.Url(HttpTestServer::kSettings));
        c.Start();
        Settle(c, 1, 0);
        EXPECT_EQ(c.GetString("ad_provider"), "admob=1");
        EXPECT_EQ(updates, 1);
        c.Refresh();  // the same document again: no announcement
        // A good reply counts as fetched even when its content is unchanged.
        Settle(c, 2, 0);
        EXPECT_EQ(updates, 1);
    }
    // Offline, and the server's garbage: the cached values hold.
    server_.Set(HttpTestServer::kSettings, {200, "", "text/html", 0, true});
    RemoteSettingsClient again(http_);
    again.AddUpdateListener([&] { ++updates; });
    again.SetAddress(server_.Url(HttpTestServer::kSettings));
    again.Start();
    EXPECT_EQ(again.GetString("ad_provider"), "admob=1");
    // Checked before the first pump, so Start itself must have read the cache and announced it,
    // taking the count from 1 to 2.
    EXPECT_EQ(updates, 2);
    // Reading the cache is not counted as a fetch.
    Settle(again, 0, 1);
    EXPECT_EQ(again.GetString("ad_provider"), "admob=1");
}

}  // namespace
}  // namespace engine
