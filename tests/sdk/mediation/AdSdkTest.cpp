// The mediation core with test adapters: the interstitial gate, the weighted choice, the banner
// choice, the rewarded video's cap and binding, the relay a frame later, and resume advertisements.
#include <gtest/gtest.h>

#include "tests/sdk/mediation/MediationFixture.h"

namespace VantorSDK {
namespace {

using AdSdkTest = MediationFixture;

// Each test builds a core from option strings with Sdk(), adds test adapters to it and sets their
// full, banner or video flags to say what is loaded. The three numbers given to Add are the
// banner, interstitial and video priorities. Network reports enter through OnAdEvent and reach the
// game only after Frames() has run, so checks come either before the frames, to prove the wait, or
// after them. The results are read from the adapters' counters and from cancels_, events_ and
// openAds_.
TEST_F(AdSdkTest, TheInterstitialGateByIntervalTimesAndState) {
    struct Case {
        const char* what;
        std::string extra;
        bool dog;
        bool fullOn;
        bool withAdapter;
        int times;
        bool allowed;
        int cancels;
    };
    // With an interval of 3 a count is due when 3 divides it, so 3 and 0 are due and 4 is not. A
    // count that is not due, or an interval that is zero or absent, is refused quietly. A due one
    // that is stopped by the switch, the watchdog or the lack of an adapter reports one cancel.
    const Case cases[] = {
        {"due", "times=3", false, true, true, 3, true, 0},
        {"zero counts as due", "times=3", false, true, true, 0, true, 0},
        {"not due: no cancel", "times=3", false, true, true, 4, false, 0},
        {"interval 0 refuses all", "times=0", false, true, true, 3, false, 0},
        {"no interval key", "", false, true, true, 3, false, 0},
        {"interstitials off", "times=3", false, false, true, 3, false, 1},
        {"watchdog", "times=3", true, true, true, 3, false, 1},
        {"no adapter", "times=3", false, true, false, 3, false, 1},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp for this test and will run TearDown after it, so
        // each row closes the current setup first and opens a fresh one, which keeps the pairs
        // balanced.
        TearDown();
        SetUp();
        // This is written in each row, false included, because the watchdog is a shared instance.
        WatchDog::Instance()->isDog = c.dog;
        AdSdk& sdk = Sdk({{"full_opts_extra", c.extra}, {"ad_opts", c.fullOn ? "full_on=1" : "full_on=0"}});
        if (c.withAdapter) Add(sdk, "a", 0, 1, 0);
        EXPECT_EQ(sdk.CanShowInterstitial(c.times), c.allowed) << c.what;
        EXPECT_EQ(cancels_, c.cancels) << c.what;
    }
}

TEST_F(AdSdkTest, TheWeightedChoiceFollowsThePriorities) {
    std::vector<int> counts(3);
    // With 20000 draws the standard deviation of a 0.30 share is about 0.003, so the tolerance of
    // 0.02 is some six deviations wide and still tells 30 from 70 clearly.
    for (int i = 0; i < 20000; ++i) {
        const int k = AdSdk::WeightedChoice({30, 0, 70}, random_);
        // A result of -1 would become a huge index in the next line, so the test stops here
        // instead.
        ASSERT_GE(k, 0);
        ++counts[static_cast<size_t>(k)];
    }
    EXPECT_NEAR(counts[0] / 20000.0, 0.30, 0.02);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 20000.0, 0.70, 0.02);
    EXPECT_EQ(AdSdk::WeightedChoice({0, 0}, random_), -1);
    // Priorities beyond the cap count as the cap, and their sum does not overflow.
    EXPECT_GE(AdSdk::WeightedChoice({2147483647, 2147483647, 2147483647}, random_), 0);
    // A negative priority counts as none, which leaves index 1 as the only possible result.
    EXPECT_EQ(AdSdk::WeightedChoice({-5, 1}, random_), 1);
}

TEST_F(AdSdkTest, AnInterstitialShowsTheChosenLoadedAdapterOrCancels) {
    // An interval of 1 makes each count due, so only loading and priorities decide here.
    AdSdk& sdk = Sdk({{"full_opts_extra", "times=1"}, {"ad_opts", "full_on=1;banner_on=1"}});
    TestAdapter* a = Add(sdk, "a", 0, 0, 0);
    TestAdapter* b = Add(sdk, "b", 0, 50, 0);
    sdk.ShowInterstitial();  // nothing loaded
    EXPECT_EQ(cancels_, 1);
    b->full = true;
    a->full = true;  // loaded but priority 0: never chosen
    sdk.ShowInterstitial();
    EXPECT_EQ(b->interstitialsShown, 0) << "the show waits a frame";
    Frames(2);
    EXPECT_EQ(a->interstitialsShown, 0);
    EXPECT_EQ(b->interstitialsShown, 1);
    EXPECT_TRUE(sdk.fullScreenShowing());
    // The list holds b's reports alone, in order, so a took no part in the show.
    EXPECT_EQ(events_, (std::vector<std::string>{"b:interstitial_opened", "b:ad_will_open"}));
    // A late close of another adapter does not end it; its own close does.
    sdk.OnAdEvent(a, E::ad_closed);
    Frames(2);
    EXPECT_TRUE(sdk.fullScreenShowing());
    sdk.OnAdEvent(b, E::ad_closed);
    Frames(2);
    EXPECT_FALSE(sdk.fullScreenShowing());
}

TEST_F(AdSdkTest, APendingInterstitialIsDroppedWhenItsOpportunityEnds) {
    // The delay keeps the show pending after ShowInterstitial returns, which leaves something for
    // CancelPendingShow to drop.
    AdSdk& sdk = Sdk({{"full_opts_extra", "times=1;delay=2"}, {"ad_opts", "full_on=1"}});
    TestAdapter* a = Add(sdk, "a", 0, 1, 0);
    a->full = true;
    sdk.ShowInterstitial();
    AdSdk::CancelPendingShow();
    // Far more frames run than the two an undelayed show needs, so the zero below does not come
    // from checking too soon.
    Frames(200);
    EXPECT_EQ(a->interstitialsShown, 0);
}

TEST_F(AdSdkTest, TheBannerOfTheHighestLoadedPriorityWinsTheFirstOnTies) {
    AdSdk& sdk = Sdk({{"ad_opts", "banner_on=1"}});
    TestAdapter* a = Add(sdk, "a", 10, 0, 0);
    TestAdapter* b = Add(sdk, "b", 10, 0, 0);
    TestAdapter* c = Add(sdk, "c", 20, 0, 0);
    a->banner = b->banner = true;
    sdk.DoShowBanner();
    EXPECT_EQ(sdk.currentBanner, a);
    c->banner = true;  // loads later, with a higher priority
    sdk.DoShowBanner();
    EXPECT_EQ(sdk.currentBanner, c);
    // Changing to a better banner hides the old one, so two are not left on screen together.
    EXPECT_EQ(a->bannersHidden, 1);
    sdk.HideBanner();
    // The counter is cleared so that only a show made after HideBanner can raise it.
    c->bannersShown = 0;
    sdk.DoShowBanner();  // the game's wish holds: no banner
    EXPECT_EQ(c->bannersShown, 0);
}

TEST_F(AdSdkTest, TheRewardedVideoIsCappedAndItsRewardBoundToTheAdapterShown) {
    AdSdk& sdk = Sdk({{"full_opts_extra", "video_cap=2"}, {"ad_opts", "rewardedvideo_on=1"}});
    TestAdapter* a = Add(sdk, "a", 0, 0, 1);
    TestAdapter* other = Add(sdk, "other", 0, 0, 0);
    EXPECT_FALSE(sdk.canWatchVideo());
    a->video = true;
    EXPECT_TRUE(sdk.canWatchVideo());

    int rewards = 0;
    sdk.ShowRewardedVideo([&] { ++rewards; });
    EXPECT_EQ(a->videosShown, 1);
    sdk.OnAdEvent(other, E::rewardvideo_finished);  // not the video shown
    Frames(2);
    EXPECT_EQ(rewards, 0);
    sdk.OnAdEvent(a, E::rewardvideo_finished);
    // The second report of the same video must not pay again; the count after the frames is 1.
    sdk.OnAdEvent(a, E::rewardvideo_finished);
    EXPECT_EQ(rewards, 0) << "relayed a frame later";
    Frames(2);
    EXPECT_EQ(rewards, 1);

    sdk.ShowRewardedVideo([&] { ++rewards; });  // closed early: no reward, even if one comes late
    // The close ends the binding to the callback, so the finish after it finds nothing to pay.
    sdk.OnAdEvent(a, E::rewardvideo_closed);
    sdk.OnAdEvent(a, E::rewardvideo_finished);
    Frames(2);
    EXPECT_EQ(rewards, 1);

    // The cap counts videos shown, not rewards paid: the second one gave no reward and still used
    // up the allowance.
    EXPECT_FALSE(sdk.canWatchVideo()) << "two videos shown, the cap is 2";
    const int before = cancels_;
    sdk.ShowRewardedVideo([&] { ++rewards; });
    EXPECT_EQ(a->videosShown, 2);
    EXPECT_EQ(cancels_, before + 1);
}

TEST_F(AdSdkTest, OneResumeAdvertisementPerLongEnoughPauseAndNoneAfterOurOwn) {
    // video_menu is in minutes while the clock advances in seconds, so 5 * 60 is below the limit
    // of 10 and 11 * 60 is above it.
    AdSdk& sdk = Sdk({{"full_opts_extra", "times=1;video_menu=10"}, {"ad_opts", "full_on=1"}});
    TestAdapter* a = Add(sdk, "a", 0, 1, 0);
    sdk.OnResume();  // no pause before it
    EXPECT_TRUE(openAds_.empty());
    sdk.OnPause();
    clock_.Advance(5 * 60);
    sdk.OnResume();
    EXPECT_TRUE(openAds_.empty()) << "five minutes are not ten";
    // Doubled pauses and resumes must still give a single advertisement, because the first resume
    // uses up the pause.
    sdk.OnPause();
    sdk.OnPause();
    clock_.Advance(11 * 60);
    sdk.OnResume();
    sdk.OnResume();
    EXPECT_EQ(openAds_, std::vector<int>{0});

    a->full = true;
    sdk.ShowInterstitial();
    Frames(2);
    ASSERT_TRUE(sdk.fullScreenShowing());
    sdk.OnPause();  // our own advertisement covers the game
    clock_.Advance(11 * 60);
    sdk.OnResume();
    EXPECT_EQ(openAds_, std::vector<int>{0});
}

TEST_F(AdSdkTest, WithoutVideoMenuThereAreNoResumeAdvertisements) {
    AdSdk& sdk = Sdk({{"full_opts_extra", "times=1"}, {"ad_opts", "full_on=1"}});
    sdk.OnPause();
    clock_.Advance(3600);
    sdk.OnResume();
    EXPECT_TRUE(openAds_.empty());
}

TEST_F(AdSdkTest, AdLoadingIsClampedAndLastDTReadsBackOrAsLongAgo) {
    // The value is held between 0 and 3 seconds, so 99 becomes 3 and -1 becomes 0. An absent or
    // unreadable value gives 1.
    const std::pair<std::string, double> loading[] = {{"", 1},
                                                      {"ad_loading=0", 0},
                                                      {"ad_loading=2.5", 2.5},
                                                      {"ad_loading=99", 3},
                                                      {"ad_loading=-1", 0},
                                                      {"ad_loading=x", 1}};
    for (const auto& [value, seconds] : loading) {
        TearDown();
        SetUp();
        EXPECT_DOUBLE_EQ(Sdk({{"app_opts", value}}).GetAdLoadingDuration(), seconds) << value;
    }
    TearDown();
    SetUp();
    AdSdk& sdk = Sdk({{"full_opts_extra", "video_menu=1"}, {"ad_opts", "rewardedvideo_on=1"}});
    // The time is stored as a JSON string, hence the quotes inside the text; only the content is
    // unreadable.
    engine::PlayerPrefs::Instance().SetString(AdSdk::kLastDTKey, "\"yesterday\"");
    TestAdapter* a = Add(sdk, "a", 0, 0, 1);
    a->video = true;
    sdk.ShowSwitchMenuVideo();  // unreadable: long ago, so the video is due
    EXPECT_EQ(a->videosShown, 0) << "the cap is 0";
    // The stamp is rewritten with the test clock's time even though no video was shown. That is
    // how the test can tell that the unreadable value was taken as due.
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetString(AdSdk::kLastDTKey, ""), "\"2026-01-01T00:00:00Z\"");
}

}  // namespace
}  // namespace VantorSDK
