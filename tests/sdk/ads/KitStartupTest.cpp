// The kit's start in one process: build settings, and a fallback file that is asked for at a
// slowing pace while the asset server is down.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/storage/Resources.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdKitStartup.h"
#include "sdk/ads/Config.h"
#include "tests/sdk/promo/KitFixture.h"
#include "tests/support/LogCapture.h"

namespace VantorSDK {
namespace {

class KitStartupTest : public KitFixture {};

TEST_F(KitStartupTest, BuildSettingsFromTheResource) {
    const auto assets = dir() / "assets";
    std::filesystem::create_directories(assets / "VantorSDKConfig");
    engine::Resources::SetRoot(assets);
    struct Case {
        const char* text;
        int banner, orientation;
    };
    const Case cases[] = {{R"({"BannerPosition":1,"AdOrientation":1,"x":3})", 1, 1},
                          {R"({"BannerPosition":2})", 2, 0},
                          {"not json", 0, 0}};
    for (const auto& c : cases) {
        std::ofstream(assets / "VantorSDKConfig/config.json") << c.text;
        LogCapture log;
        Config::Init();
        EXPECT_EQ(Config::BANNER_POSITION, c.banner) << c.text;
        EXPECT_EQ(Config::AD_ORIENTATION, c.orientation) << c.text;
        EXPECT_TRUE(log.Has("VantorSDK Version:1.3.0"));
        EXPECT_TRUE(
            log.Has("VantorSDK configObject:" + std::to_string(c.banner) + "..." + std::to_string(c.orientation)));
    }
}

TEST_F(KitStartupTest, TheFallbackIsAskedForAtASlowingPaceWhileTheAssetServerIsDown) {
    server_.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})"});
    server_.Set(HttpTestServer::kSettings, {200, "{}"});
    const std::string fallback = HttpTestServer::FallbackPath(HttpTestServer::kAppId);
    server_.Set(fallback, {500, "down"});
    auto* kit = engine::GameObject::Create("Kit")->AddComponent<AdKitStartup>();
    ASSERT_TRUE(RunUntil([&] { return kit->adConfig() != nullptr; }, 5));
    Run(12, 0.1f);
    EXPECT_EQ(server_.Count(fallback), 0);  // five counted empty reads come first
    Run(120, 0.1f);
    // Per request 4 attempts (1 + 3 retries); requests at about 12.6 s, then 15 s, 30 s and 60 s
    // after each failure: three requests within the first two minutes.
    EXPECT_EQ(server_.Count(fallback), 12);
    EXPECT_EQ(RemoteConfigProvider::fallbackRequests(), 3);
    EXPECT_FALSE(kit->adConfig()->isInit);
    server_.Set(fallback, {200, "key,value\nad_provider,u3d=1\n"});
    Run(61, 0.1f);
    EXPECT_TRUE(kit->adConfig()->isInit);
    EXPECT_EQ(kit->adConfig()->providers(), (std::vector<std::string>{"u3d"}));
}

}  // namespace
}  // namespace VantorSDK
