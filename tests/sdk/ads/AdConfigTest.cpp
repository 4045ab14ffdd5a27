// The ad configuration: the value syntax, providers and switches from their keys, bidding variants,
// clamped tuning, checked addresses, and one broadcast per change.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ServicesConfig.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdKeys.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/RemoteConfigProvider.h"
#include "tests/support/LogCapture.h"

namespace VantorSDK {
namespace {

using Params = AdConfig::Params;

TEST(AdConfigParserParams, PiecesPairsAndSkips) {
    // A piece counts only with exactly one equals sign, so "b" and "c=2=3" are skipped. An empty
    // key or an empty value is kept, repeated keys stay in their order, and blanks are not
    // trimmed: " A " is a different key from "A".
    const std::pair<std::string, Params> cases[] = {
        {"", {}},
        {"admob=1;fb=0;u3d=1;own=1", {{"admob", "1"}, {"fb", "0"}, {"u3d", "1"}, {"own", "1"}}},
        {"a=1;;b;c=2=3", {{"a", "1"}}},
        {"=x", {{"", "x"}}},
        {"k=", {{"k", ""}}},
        {"a=1;a=2", {{"a", "1"}, {"a", "2"}}},
        {" A = 1 ;", {{" A ", " 1 "}}},
        {";;;", {}},
    };
    for (const auto& [value, pairs] : cases) EXPECT_EQ(AdConfig::ParserParams(value), pairs) << value;
}

class AdConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bidding flag is static and outlives each config, so it is cleared on both sides of a
        // test. Left on, it would carry one test's mode into the next.
        AdConfig::hasAdmobBidding = false;
        config.SetProvider(std::make_unique<RemoteConfigProvider>());
    }
    void TearDown() override { AdConfig::hasAdmobBidding = false; }
    // The whole map is replaced before Init, so no key of an earlier call remains. The reference
    // returned is to the fixture's one config, and the next call changes what it shows.
    AdConfig& With(std::map<std::string, std::string> values) {
        config.remoteValues = std::move(values);
        config.Init();
        return config;
    }
    AdConfig config;
};

TEST_F(AdConfigTest, ProvidersAndSwitchesFromTheirKeys) {
    struct Case {
        std::map<std::string, std::string> values;
        bool isInit;
        std::vector<std::string> providers;
        bool banner;
        int interval, videoCap, menu;
    };
    // isInit follows the presence of "ad_provider", even when it switches every provider off.
    // "banner_on=1;banner_on=0" leaves the banner off. Without "full_opts_extra" the three numbers
    // are 0; with it, unreadable values give 3, 100 and 10, while readable ones are clamped: 99999
    // becomes 1000, -5 becomes 0 and 7 stays.
    const Case cases[] = {
        {{{"ad_provider", "admob=1;fb=0;u3d=1"}}, true, {"admob", "u3d"}, false, 0, 0, 0},
        {{{"ad_provider", "admob=0"}}, true, {}, false, 0, 0, 0},
        {{}, false, {}, false, 0, 0, 0},
        {{{"ad_provider", "own=1"}, {"ad_opts", "banner_on=1;banner_on=0;full_on=1"}}, true, {"own"}, false, 0, 0, 0},
        {{{"ad_provider", "own=1"},
          {"ad_opts", "banner_on=1"},
          {"full_opts_extra", "times=abc;video_cap=x;video_menu="}},
         true,
         {"own"},
         true,
         3,
         100,
         10},
        {{{"ad_provider", "own=1"}, {"full_opts_extra", "times=99999;video_menu=-5;video_cap=7"}},
         true,
         {"own"},
         false,
         1000,
         7,
         0},
    };
    // The cases share one config, so their order tests something too: the third must bring isInit
    // back to false, and providers must not add up from case to case.
    for (const auto& c : cases) {
        AdConfig& a = With(c.values);
        EXPECT_EQ(a.isInit, c.isInit);
        EXPECT_EQ(a.providers(), c.providers);
        EXPECT_EQ(a.showBanner(), c.banner);
        EXPECT_EQ(a.showInterval(), c.interval);
        EXPECT_EQ(a.showVideoTimes(), c.videoCap);
        EXPECT_EQ(a.menuVideoInterval(), c.menu);
    }
    EXPECT_TRUE(With({{"ad_provider", "own=1"}, {"ad_opts", "full_on=1"}}).showInterstitial());
}

TEST_F(AdConfigTest, BiddingModeReadsTheAbidVariants) {
    // With bidding on, the keys ending in "_abid" are read in place of the plain ones, so
    // "admobbid" and "fb" are the providers and "admob_b=5" is not used.
    With({{"bidding_opts", "admob=1"},
          {"ad_provider", "admob=1"},
          {"ad_provider_abid", "admobbid=1;fb=1"},
          {"banner_opts", "admob_b=5"},
          {"banner_opts_abid", "admobbid_b=9"},
          {"full_opts_abid", "fb_f=2"},
          {"video_opts_abid", "fb_v=3"}});
    EXPECT_TRUE(AdConfig::hasAdmobBidding);
    EXPECT_EQ(config.providers(), (std::vector<std::string>{"admobbid", "fb"}));
    EXPECT_EQ(config.GetBannerOpts(), (Params{{"admobbid_b", "9"}}));
    EXPECT_EQ(config.GetInterstitialOpts(), (Params{{"fb_f", "2"}}));
    EXPECT_EQ(config.GetVideoOpts(), (Params{{"fb_v", "3"}}));
    // The same config goes back to the plain keys once bidding is off, so the mode is decided
    // afresh by each Init.
    With({{"bidding_opts", "admob=1;admob=0"}, {"ad_provider", "admob=1"}, {"banner_opts", "admob_b=5"}});
    EXPECT_FALSE(AdConfig::hasAdmobBidding);  // the last pair wins
    EXPECT_EQ(config.providers(), (std::vector<std::string>{"admob"}));
    EXPECT_EQ(config.GetBannerOpts(), (Params{{"admob_b", "5"}}));
}

TEST_F(AdConfigTest, RemoteAddressesMustPassTheHostRuleAndTuningIsClamped) {
    engine::ServicesSettings s;
    s.allowedHosts = {"cdn.example.org"};
    engine::ServicesConfig::Set(s);
    LogCapture log;
    // One address passes, and the others fail for different reasons: icon_url names a host that is
    // not on the list, pic_url is not a web address, and redirect_url has the listed host but
    // plain http. A refused pair is left out while the rest of its value is kept.
    With({{"own_opts", "conf=https://cdn.example.org/c.json;icon_url=https://evil.example.com/i;pic_url=file:///etc"},
          {"app_opts", "rate_pop=3;redirect_url=http://cdn.example.org/plain"},
          {"in_game_opts", "success_dp=-999999;fail_dp=abc;novice=5000"}});
    EXPECT_EQ(config.GetOwnOpts(), (Params{{"conf", "https://cdn.example.org/c.json"}}));
    EXPECT_EQ(config.GetAppOpts(), (Params{{"rate_pop", "3"}}));
    // Numbers are clamped, here -999999 to -1000 and 5000 to 1000, but "abc" passes through
    // unchanged, so a reader of these pairs must still expect text that is no number.
    EXPECT_EQ(config.GetGameOpts(), (Params{{"success_dp", "-1000"}, {"fail_dp", "abc"}, {"novice", "1000"}}));
    EXPECT_TRUE(log.Has("icon_url refused (host not allowed)"));
    const Params app = config.GetAppOpts();
    EXPECT_EQ(AdConfig::FindInt(app, "rate_pop", AdKeys::RATE_POP_DEFAULT), 3);
    EXPECT_EQ(AdConfig::FindInt(app, "switch_menu", AdKeys::SWITCH_MENU_DEFAULT), 1);
    // For a repeated key the first value is returned unless the last argument asks for the final
    // one.
    EXPECT_EQ(AdConfig::FindValue({{"a", "1"}, {"a", "2"}}, "a"), "1");
    EXPECT_EQ(AdConfig::FindValue({{"a", "1"}, {"a", "2"}}, "a", "", true), "2");
    // The allowed hosts are shared by the process, so the settings are reset for the tests that
    // follow.
    engine::ServicesConfig::Set({});
}

TEST_F(AdConfigTest, BroadcastsOncePerChangeAndLogsIdsRedacted) {
    int heard = 0;
    bool lastReady = false;
    // The listener refers to locals of this test, so the bus has to be emptied before they go out
    // of scope.
    PubSub::AddListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, BusListener<AdConfig*>(this, [&](AdConfig* c) {
                                       ++heard;
                                       lastReady = c->isInit;
                                   }));
    LogCapture log;
    config.remoteValues = {{"in_game_opts", "novice=2"}};
    config.Init();
    // The second Init reads the same values and must stay silent.
    config.Init();
    EXPECT_EQ(heard, 1);
    // The first broadcast came without "ad_provider", so a listener cannot take the message itself
    // as a sign that the config is ready; it has to look at isInit.
    EXPECT_FALSE(lastReady);
    // Two keys change before the next Init, and together they count as one change.
    config.remoteValues["ad_provider"] = "admob=1";
    config.remoteValues["admob_ids"] = "app_key=SECRETKEY123";
    config.Init();
    config.Init();
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(lastReady);
    EXPECT_EQ(config.providers(), (std::vector<std::string>{"admob"}));  // not doubled by the second read
    config.remoteValues["ad_opts"] = "banner_on=1";
    config.Init();
    EXPECT_EQ(heard, 3);
    // The text for the log keeps nothing but the length: 8 characters of "app_key=" and 12 of the
    // value make 20.
    EXPECT_EQ(AdConfig::Redacted("admob_ids", "app_key=SECRETKEY123"), "(20 characters)");
    EXPECT_FALSE(log.Has("SECRETKEY123"));
    PubSub::Cleanup();
}

}  // namespace
}  // namespace VantorSDK
