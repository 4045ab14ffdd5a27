// The network adapters on the house network: rewards paired with closes in either order, skips,
// failed shows that still release the game, retries with back-off, consent and redacted requests,
// and reports from the network's own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/HouseAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "sdk/ads/AdAdmob.h"
#include "sdk/ads/AdFacebook.h"
#include "sdk/ads/AdUnity.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "tests/sdk/mediation/MediationFixture.h"

namespace VantorSDK {
namespace {

using engine::HouseAdNetwork;

// These tests run the real network adapters against the house network, whose behaviour HouseAds()
// scripts with settings such as latency, reward order and failures. A show request goes from the
// core to the adapter and on to the house panel, and its reports come back along the same path to
// the game. Simulated time has to be advanced with Seconds() or Frames() for loads, videos and
// relays to happen. The options here switch on each format for the three networks, so a test can
// add whichever adapter it needs.
const std::map<std::string, std::string> kAllOn = {
    {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"},
    {"full_opts_extra", "times=1;video_cap=10"},
    {"banner_opts", "admob_b=1;fb_b=1"},
    {"full_opts", "admob_f=1;fb_f=1;u3d_f=1"},
    {"video_opts", "admob_v=1;fb_v=1;u3d_v=1"},
    {"admob_ids", "admob_b=ca-banner-1;admob_f=ca-full-22;admob_v=ca-video-333"},
    {"fb_ids", "fb_b=fb-b;fb_f=fb-f;fb_v=fb-v"},
    {"u3d_ids", "u3d_f=u-f;u3d_v=u-v;app_key=k"},
};

class AdaptersTest : public MediationFixture {
protected:
    // This is meant for adapters made by AddNetwork: the static cast is unchecked, so the
    // fixture's plain test adapters must not be passed. The result is null if the client is not
    // the house network.
    static HouseAdNetwork* House(AdBase* adapter) {
        return dynamic_cast<HouseAdNetwork*>(static_cast<AdNetworkAdapter*>(adapter)->client());
    }
    // The requests file holds one JSON object per line. If it does not exist the list is empty,
    // and a malformed line throws.
    std::vector<nlohmann::json> Requests() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir() / HouseAdNetwork::kRequestsFile);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AdaptersTest, AWatchedVideoFinishesOnceBeforeItsCloseInEitherOrderAnEarlyCloseNever) {
    struct Case {
        const char* adapter;
        const char* order;
        bool watched;
        bool backKey = false;  // closed by the back key rather than the close button
    };
    // The order says which report the network sends first. With close_first the adapter has to
    // hold the close back until it knows about the reward, because the game must see the finish
    // before the close.
    const Case cases[] = {{"admob", "reward_first", true},       {"admob", "close_first", true},
                          {"admob", "reward_first", false},      {"fb", "reward_first", true},
                          {"fb", "close_first", true},           {"fb", "close_first", false},
                          {"admob", "reward_first", true, true}, {"fb", "close_first", false, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        HouseAds({{"all", {{"all", {{"latency", 0.1}, {"videoSeconds", 1}, {"rewardOrder", c.order}}}}}});
        AdSdk& sdk = Sdk(kAllOn);
        AdBase* adapter = std::string(c.adapter) == "admob" ? static_cast<AdBase*>(AddNetwork<AdAdmob>(sdk))
                                                            : AddNetwork<AdFacebook>(sdk);
        // Loading takes 0.1 s, so 0.3 s leaves room for the load and its report.
        Seconds(0.3);
        ASSERT_TRUE(sdk.IsVideoReady()) << c.adapter;
        int rewards = 0;
        sdk.ShowRewardedVideo([&] { ++rewards; });
        ASSERT_NE(House(adapter)->panel(), nullptr) << c.adapter;
        EXPECT_TRUE(app().paused()) << "a panel covering the game is the pause path";
        // The video lasts 1 s: 1.2 s watches it to the end and 0.3 s leaves it early.
        Seconds(c.watched ? 1.2 : 0.3);
        if (c.backKey) {
            app().Service<engine::EventSystem>().PushKey(engine::Key::Escape);
            // A pushed key is handled only as frames run, unlike Close() below, which acts at
            // once.
            Seconds(0.05);
        } else {
            House(adapter)->Close();
        }
        EXPECT_EQ(House(adapter)->panel(), nullptr);
        EXPECT_FALSE(app().paused());
        Seconds(0.2);
        const std::string what = std::string(c.adapter) + " " + c.order + (c.watched ? " watched" : " closed early") +
                                 (c.backKey ? " by the back key" : "");
        EXPECT_EQ(rewards, c.watched ? 1 : 0) << what;
        const auto events = EventsOf(c.adapter);
        const auto finished = std::find(events.begin(), events.end(), "rewardvideo_finished");
        const auto closed = std::find(events.begin(), events.end(), "ad_closed");
        EXPECT_EQ(std::count(events.begin(), events.end(), "rewardvideo_finished"), c.watched ? 1 : 0) << what;
        ASSERT_NE(closed, events.end()) << what;
        // Without a reward, finished is the end of the list, so comparing the positions would mean
        // nothing.
        if (c.watched) {
            EXPECT_LT(finished, closed) << what;
        }
        EXPECT_EQ(sdk.rewardAdapter(), nullptr) << what;
    }
}

TEST_F(AdaptersTest, TheThirdNetworkSkipsWithoutRewardAndAFailedShowStillCloses) {
    // The general settings cover each network and format, and the entry for u3d replaces the
    // outcome for its interstitials only: they load normally and fail when shown.
    HouseAds({{"all", {{"all", {{"latency", 0.1}, {"videoSeconds", 1}, {"skippable", true}}}}},
              {"u3d", {{"interstitial", {{"failure", "show_failure"}}}}}});
    AdSdk& sdk = Sdk(kAllOn);
    AdUnity* u3d = AddNetwork<AdUnity>(sdk);
    Seconds(0.3);
    ASSERT_TRUE(u3d->IsVideoLoaded());
    int rewards = 0;
    sdk.ShowRewardedVideo([&] { ++rewards; });
    EXPECT_FALSE(u3d->IsVideoLoaded()) << "cleared on show";
    House(u3d)->Skip();
    Seconds(0.3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Count("rewardvideo_finished"), 0);
    EXPECT_TRUE(u3d->IsVideoLoaded()) << "loaded again after the skip";

    ASSERT_TRUE(u3d->IsInterstitalLoaded());
    // The count is taken as a difference because the video skipped above may have reported a close
    // of its own.
    const int closedBefore = Count("ad_closed");
    sdk.ShowInterstitial();
    Seconds(0.2);
    EXPECT_EQ(House(u3d)->panel(), nullptr);
    // A show that fails must still report a close, since the game waits for one before it goes on.
    EXPECT_EQ(Count("ad_closed"), closedBefore + 1) << "the waiting game is released";
    EXPECT_FALSE(sdk.fullScreenShowing());
}

TEST_F(AdaptersTest, ThreeQuickFailuresThenBackOffDoublingAndASuccessResetsIt) {
    HouseAds({{"all", {{"all", {{"latency", 0.1}, {"failure", "no_fill"}}}}}});
    AdSdk& sdk = Sdk({{"ad_opts", "full_on=1"}, {"full_opts", "admob_f=1"}, {"admob_ids", "admob_f=x"}});
    AdAdmob* admob = AddNetwork<AdAdmob>(sdk);
    // Seconds add up from row to row. Three tries fail within the first second, then the waits are
    // 30, 60 and 120 s. The fourth failure comes just after 30 s, so it is absent at 30 and
    // present at 32; the fifth falls between 90 and 93, and the sixth between 193 and 218.
    const std::pair<double, int> steps[] = {{1, 3}, {29, 3}, {2, 4}, {58, 4}, {3, 5}, {100, 5}, {25, 6}};
    for (const auto& [seconds, failures] : steps) {
        Seconds(seconds, 0.05f);
        EXPECT_EQ(Count("interstitial_failed"), failures) << "after " << seconds << " s more";
    }
    EXPECT_FALSE(admob->IsInterstitalLoaded());
    // The network is mended while the adapter is still waiting, so the load can succeed only at
    // the next scheduled retry.
    HouseAds({{"all", {{"all", {{"latency", 0.1}}}}}});
    Seconds(241, 0.05f);  // the next retry, 240 s after the last
    EXPECT_TRUE(admob->IsInterstitalLoaded());
    EXPECT_EQ(admob->interstitialFailedTimes, 0);
}

TEST_F(AdaptersTest, RequestsAreLoggedRedactedNonPersonalisedUntilAgreedAndEmptyIdsSkipped) {
    HouseAds({{"all", {{"all", {{"latency", 0.1}}}}}});
    AdSdk& sdk = Sdk({{"ad_opts", "full_on=1;rewardedvideo_on=1"},
                      {"full_opts", "admob_f=1;fb_f=1"},
                      {"video_opts", "admob_v=1;fb_v=1"},
                      {"admob_ids", "admob_f=ca-full-22;admob_v=ca-video-333"},
                      {"fb_ids", "fb_f=fb-f"}});
    AddNetwork<AdAdmob>(sdk);
    // Consent is given between the two adapters because each sends its requests as it is added.
    // The first adapter's lines therefore carry npa 1 and the second's npa 0.
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(true);
    AddNetwork<AdFacebook>(sdk);  // no video id: no video request
    const auto lines = Requests();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["provider"], "admob");
    EXPECT_EQ(lines[0]["format"], "interstitial");
    // Only the length of the unit id is written: ca-full-22 has 10 characters.
    EXPECT_EQ(lines[0]["unit"], "(10 characters)");
    EXPECT_EQ(lines[0]["npa"], 1) << "not answered yet";
    EXPECT_EQ(lines[1]["format"], "rewarded");
    EXPECT_EQ(lines[2]["provider"], "fb");
    EXPECT_EQ(lines[2]["npa"], 0) << "agreed before this request";
    // The raw text is searched as well, so an id that slipped into some other member would also be
    // found.
    std::ifstream in(dir() / HouseAdNetwork::kRequestsFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("ca-full"), std::string::npos);
}

TEST_F(AdaptersTest, ReportsFromTheNetworksThreadReachTheGameOnTheMainThread) {
    HouseAds({{"all", {{"all", {{"latency", 0.1}, {"thread", "worker"}}}}}});
    AdSdk& sdk = Sdk(kAllOn);
    AdAdmob* admob = AddNetwork<AdAdmob>(sdk);
    // The worker runs in real time, so the loop sleeps a little between frames and gives up after
    // 600 turns. It waits for the event as well as the loaded flag, because the event is relayed a
    // frame later.
    for (int i = 0; i < 600 && !(admob->IsInterstitalLoaded() && Count("interstitial_loaded") > 0); ++i) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Count("interstitial_loaded"), 1);
    EXPECT_EQ(Count("rewardvideo_loaded"), 1);
}

}  // namespace
}  // namespace VantorSDK
