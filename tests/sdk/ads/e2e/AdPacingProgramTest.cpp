// The game's advertising in the real program: interstitials at their cadence, the game released on
// no fill, a hang or a close, one resume advertisement per return, the rewarded video's reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/ProgramFolderTest.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Layout positions at 720 x 1280: the bottom bar's Game button, the menu's Winning Deal, and the
// house panel's close button in its top right corner.
constexpr const char* kNewGame = "tap 360 1214\nwait 0.5\ntap 220 832\n";
constexpr const char* kClosePanel = "tap 650 70\n";

json Settings(const std::string& extra, const std::string& appOpts = "ad_loading=1") {
    return {{"ad_provider", "admob=1"},
            {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"},
            {"full_opts_extra", extra},
            {"banner_opts", "admob_b=10"},
            {"full_opts", "admob_f=10"},
            {"video_opts", "admob_v=10"},
            {"admob_ids", "admob_b=unit-banner;admob_f=unit-full;admob_v=unit-video"},
            {"app_opts", appOpts}};
}

class AdPacingProgramTest : public e2e::ProgramFolderTest {
protected:
    void SetUp() override {
        server_.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})", "application/json"});
        Remote(Settings("times=3"));
        House({{"all", {{"all", {{"latency", 0}, {"fillRate", 1}}}}}});
    }

    void Remote(const json& settings) {
        server_.Set(HttpTestServer::kSettings, {200, settings.dump(), "application/json"});
    }
    void House(const json& houseAds) {
        fs::remove_all(dir_ / "data");
        server_.WriteServices(dir_ / "data", {{"houseAds", houseAds}});
    }
    e2e::ProgramRun Run(const std::string& script) {
        return RunScript(script, {"--size", "720x1280", "--seed", "7", "--start-time", "2026-06-01T08:00:00Z",
                                  "--log-level", "debug"});
    }
    static size_t Count(const std::string& log, const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }
    // The frames the n-th opportunity of the run held the game; -1 when it never ended.
    static int FramesHeld(const std::string& log, int n) {
        const std::string line = "interstitial opportunity " + std::to_string(n) + " over after ";
        const size_t at = log.find(line);
        return at == std::string::npos ? -1 : std::stoi(log.substr(at + line.size()));
    }
    HttpTestServer server_;
};

TEST_F(AdPacingProgramTest, EveryThirdNewGameShowsALabelledHousePanel) {
    // The first deal of the run is the first opportunity; the menu deals the 2nd to the 9th.
    std::string script = "wait 4\n";
    for (int deal = 2; deal <= 9; ++deal) {
        script += kNewGame;
        script += "wait 2.5\n";
        if (deal == 3) script += "screenshot panel.png\n";
        if (deal % 3 == 0) script += kClosePanel;
        script += "wait 2\n";
    }
    auto run = Run(script + "screenshot after.png\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Count(run.log, "request interstitial times "), 9u) << run.log;
    EXPECT_EQ(Count(run.log, "house ads: admob shows interstitial"), 3u) << run.log;
    for (const char* times : {"times 3\n", "times 6\n", "times 9\n"}) {
        const size_t at = run.log.find(std::string("request interstitial ") + times);
        ASSERT_NE(at, std::string::npos) << times;
        const size_t shown = run.log.find("house ads: admob shows interstitial", at);
        const size_t next = run.log.find("request interstitial times", at + 1);
        EXPECT_LT(shown, next) << times;
    }
    for (int n : {1, 2, 4, 5, 7, 8}) EXPECT_LE(FramesHeld(run.log, n), 2) << n;
    // The game went on after every opportunity.
    EXPECT_EQ(Count(run.log, "fernhollow: dealt "), 9u) << run.log;
    EXPECT_TRUE(fs::exists(dir_ / "panel.png"));
    // Every request is in the request log, its unit hidden.
    std::ifstream requests(dir_ / "data/adrequests.jsonl");
    std::string line, all;
    while (std::getline(requests, line)) all += line + "\n";
    EXPECT_NE(all.find(R"("format":"interstitial")"), std::string::npos) << all;
    EXPECT_EQ(all.find("unit-full"), std::string::npos) << all;
}

// The banner takes the bottom of the screen: the bottom bar rises above it, on a phone and on a
// squarer window, and returns to the edge when the banner goes (landscape has none).
TEST_F(AdPacingProgramTest, TheBottomBarKeepsClearOfTheBanner) {
    auto run =
        Run("wait 6\nbounds HouseAdBanner/Strip\nbounds uiBottom/BottomBar\nresize 1000 1000\nwait 1\n"
            "bounds Strip\nbounds BottomBar\nresize 1280 720\nwait 1\n"
            "bounds uiBottom\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    auto boxes = run.Bounds();
    for (const auto& [banner, bar] : {std::pair{"HouseAdBanner/Strip", "uiBottom/BottomBar"}, {"Strip", "BottomBar"}}) {
        SCOPED_TRACE(bar);
        ASSERT_TRUE(boxes.count(banner) && boxes.count(bar)) << run.log;
        EXPECT_NEAR(boxes[banner].bottom, boxes[banner].height, 1);
        EXPECT_LE(boxes[bar].bottom, boxes[banner].top + 0.5f);
        EXPECT_GT(boxes[bar].bottom, boxes[banner].top - 2);  // no further up than the banner needs
    }
    ASSERT_TRUE(boxes.count("uiBottom")) << run.log;
    EXPECT_NEAR(boxes["uiBottom"].bottom, boxes["uiBottom"].height, 1);
}

TEST_F(AdPacingProgramTest, TheGameIsReleasedOnNoFillAHangAndAClose) {
    constexpr int kFps = 60;
    struct Case {
        const char* name;
        json interstitial;  // the house network's interstitial settings
        bool close;         // the player closes a panel
        int low, high;      // frames the opportunity holds the game
    };
    const Case cases[] = {
        // Nothing loaded: refused at once, the game goes on a frame later.
        {"no fill", {{"failure", "no_fill"}}, false, 0, 2},
        // Taken and never heard of again: released by the 5-s timer.
        {"hang", {{"failure", "show_hang"}}, false, 5 * kFps - 1, 5 * kFps + 1},
        // The network says it cannot show: released when it says so.
        {"show failure", {{"failure", "show_failure"}}, false, 0, 3},
        // Shown and closed 2 s after it opened: released at the close.
        {"shown", json::object(), true, 2 * kFps - 3, 2 * kFps + 3},
    };
    auto held = [](const Case& c) { return c.low >= 5 * kFps - 1; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        House({{"all", {{"all", {{"latency", 0}}}, {"interstitial", c.interstitial}}}});
        // The menu's deal is the second opportunity of the run.
        Remote(Settings("times=2", "ad_loading=0"));
        std::string script = std::string("wait 4\n") + kNewGame + "wait 2\n";
        if (c.close) script += kClosePanel;
        // Only the hang needs the 5 s of its timer; the others are over at once.
        auto run = Run(script + (held(c) ? "wait 4\nquit\n" : "wait 1\nquit\n"));
        ASSERT_EQ(run.exitCode, 0) << run.log;
        const int held = FramesHeld(run.log, 2);
        EXPECT_GE(held, c.low) << run.log;
        EXPECT_LE(held, c.high) << run.log;
        EXPECT_EQ(Count(run.log, "fernhollow: dealt "), 2u) << run.log;
    }
}

TEST_F(AdPacingProgramTest, AReturnAfterTheMenuIntervalShowsOneResumeAdvertisementAndNoneAfterOurOwn) {
    // "video_menu" = 10 minutes; the resume advertisement is the rewarded video.
    House({{"all", {{"all", {{"latency", 0}, {"videoSeconds", 3}}}}}});
    Remote(Settings("times=3;video_menu=10;rewardedvideo=1;video_cap=5"));
    auto away =
        Run("wait 4\nbackground\nclock 660\nforeground\nwait 1\nscreenshot video.png\n"
            "wait 3.5\ntap 650 70\nwait 2\nbackground\nclock 60\nforeground\nwait 2\nquit\n");
    ASSERT_EQ(away.exitCode, 0) << away.log;
    EXPECT_EQ(Count(away.log, "house ads: admob shows rewarded"), 1u) << away.log;
    // Watched to its end: one reward, booked for the adapter that showed it.
    EXPECT_EQ(Count(away.log, "event=rewardvideo_finished"), 1u) << away.log;
    // The video's own pause and the short second absence ask for nothing more.
    EXPECT_NE(away.log.find("AdSdk OnResume after our own advertisement: no resume advertisement"), std::string::npos)
        << away.log;

    // The menu deal's interstitial covers the game while the clock passes the interval: no resume
    // advertisement when it closes.
    House({{"all", {{"all", {{"latency", 0}}}}}});
    Remote(Settings("times=2;video_menu=10;rewardedvideo=1", "ad_loading=0"));
    auto own = Run(std::string("wait 4\n") + kNewGame + "wait 1\nclock 660\n" + kClosePanel + "wait 3\nquit\n");
    ASSERT_EQ(own.exitCode, 0) << own.log;
    EXPECT_EQ(Count(own.log, "house ads: admob shows interstitial"), 1u) << own.log;
    EXPECT_EQ(Count(own.log, "house ads: admob shows rewarded"), 0u) << own.log;
}

}  // namespace
