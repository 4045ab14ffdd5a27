// The mediation tests' world: a data folder, a clock, an application, a cleared watchdog, and a
// mediation core with a configuration of the given remote values; the kit's bus messages recorded.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiComponents.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/WatchDog.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/RemoteConfigProvider.h"
#include "tests/support/AppRun.h"
#include "tests/support/TestName.h"

namespace VantorSDK {

using E = AdBase::AdEvent;

// Gives mediation tests a network adapter whose loaded flags are plain switches and whose shows
// and hides are counted, and a fixture that sets up the core around it. A test calls Sdk() with
// remote values, registers adapters through Add or AddNetwork, then moves time with Frames or
// Seconds. Adapter events go through OnAdEvent into the core, and what the core broadcasts on the
// bus is collected in events_, cancels_ and openAds_. EventsOf and Count read that record.
class TestAdapter : public AdBase {
public:
    TestAdapter(std::string name, int banner, int full, int video) : name_(std::move(name)) {
        priorityBanner = banner;
        priorityInterstitial = full;
        priorityVideo = video;
    }
    std::string ToString() const override { return name_; }
    bool IsBannerLoaded() override { return banner; }
    bool IsInterstitalLoaded() override { return full; }
    bool IsVideoLoaded() override { return video; }
    void ShowBanner() override { ++bannersShown; }
    void HideBanner() override { ++bannersHidden; }
    // The counter goes up before the event is raised, so a listener that reads it on ad_will_open
    // already sees this show. The loaded flag is left alone; a test that wants the ad used up must
    // clear it.
    void ShowInterstitial() override {
        ++interstitialsShown;
        SafeCallback(E::ad_will_open);
    }
    void ShowRewardedVideo() override {
        ++videosShown;
        SafeCallback(E::ad_will_open);
    }
    bool banner = false, full = false, video = false;
    int bannersShown = 0, bannersHidden = 0, interstitialsShown = 0, videosShown = 0;

private:
    std::string name_;
};

class MediationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A new flag for each set-up. The bus listeners below hold their own share of it, so it
        // outlives the fixture and can still tell a late call that the fixture has finished.
        alive_ = std::make_shared<bool>(true);
        cancels_ = 0;
        events_.clear();
        openAds_.clear();
        engine::Resources::SetRoot(std::string(FH_SOURCE_DIR) + "/assets");
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        run_.Start();
        engine::PlayerPrefs::Instance().DeleteAll();
        WatchDog::Instance()->isInit = true;
        WatchDog::Instance()->isDog = false;
        // The core gets a bare pointer to a member of this fixture, so TearDown must clear it
        // before the fixture is destroyed.
        AdSdk::random = &random_;
        auto alive = alive_;
        // The flag is captured by value and tested before any member is touched. This fixture does
        // not unsubscribe, so without the test a broadcast after its end would write through a
        // dangling this.
        PubSub::AddListener<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, BusListener<>(this, [this, alive] {
                                  if (*alive) ++cancels_;
                              }));
        PubSub::AddListener<AdBase*, E>(AdSdk::MESSAGE_ADSDK_EVENT,
                                        BusListener<AdBase*, E>(this, [this, alive](AdBase* a, E e) {
                                            // The name and event are turned into text at once,
                                            // such as "test:ad_will_open", so the record holds no
                                            // adapter pointer and can be read after the adapter is
                                            // gone.
                                            if (*alive) events_.push_back(a->ToString() + ":" + AdBase::EventName(e));
                                        }));
        PubSub::AddListener<int>(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, BusListener<int>(this, [this, alive](int type) {
                                     if (*alive) openAds_.push_back(type);
                                 }));
    }
    // The flag drops first, so anything broadcast while the application stops is no longer
    // recorded.
    void TearDown() override {
        *alive_ = false;
        AdSdk::random = nullptr;
        run_.Stop();
        engine::ServicesConfig::Set({});
    }

    AdSdk& Sdk(std::map<std::string, std::string> values) {
        auto config = std::make_shared<AdConfig>();
        config->SetProvider(std::make_unique<RemoteConfigProvider>());
        // emplace does not overwrite: Sdk({}) runs with "test=1", while a test that passes its own
        // ad_provider keeps it.
        values.emplace("ad_provider", "test=1");
        config->remoteValues = std::move(values);
        config->Init();
        AdSdk& sdk = *AdSdk::Instance();
        sdk.InitAds(engine::GameObject::Create("canvas"), config);
        return sdk;
    }
    // The adapter is moved into the core, so the returned pointer does not own it and is good only
    // as long as the core keeps the adapter.
    TestAdapter* Add(AdSdk& sdk, std::string name, int banner, int full, int video) {
        auto adapter = std::make_unique<TestAdapter>(std::move(name), banner, full, video);
        TestAdapter* raw = adapter.get();
        // Set before registration, so an event raised while the core takes the adapter already has
        // somewhere to go.
        raw->eventCallback = [&sdk](AdBase* a, E e) { sdk.OnAdEvent(a, e); };
        sdk.SetAdList(std::move(adapter));
        return raw;
    }
    // The house network's settings for this test ("houseAds" of the services settings).
    void HouseAds(nlohmann::json houseAds) {
        // Set replaces the whole settings object, so members not assigned here are at their
        // defaults. TearDown puts empty settings back.
        engine::ServicesSettings s;
        s.appId = "com.example.test";
        s.houseAds = std::move(houseAds);
        engine::ServicesConfig::Set(s);
    }
    // A network adapter initialised as the game's glue does it, registered with the core.
    template <class T>
    T* AddNetwork(AdSdk& sdk, bool consent = true) {
        auto adapter = std::make_unique<T>();
        T* raw = adapter.get();
        // Init comes before SetAdList, so the core receives an adapter that already has its
        // canvas, configuration, consent and callback. Call Sdk() first, because it hands the core
        // the canvas and configuration.
        raw->Init(sdk.canvasGo.get(), sdk.adConfig.get(), consent, [&sdk](AdBase* a, E e) { sdk.OnAdEvent(a, e); });
        sdk.SetAdList(std::move(adapter));
        return raw;
    }
    // Events of one adapter as "name:event", in the order they were broadcast.
    std::vector<std::string> EventsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events_)
            if (e.rfind(name + ":", 0) == 0) out.push_back(e.substr(name.size() + 1));
        return out;
    }
    // Counts an event over all adapters by matching the end of each record. The colon check
    // demands the whole event name: for "a:ad_x", "ad_x" counts but "x" does not. The size test
    // comes first and keeps the index from going below zero.
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events_)
            n += e.size() > event.size() && e.compare(e.size() - event.size(), event.size(), event) == 0 &&
                 e[e.size() - event.size() - 1] == ':';
        return n;
    }
    void Seconds(double s, float dt = 1.0f / 60) {
        // The small slack stops rounding in the running sum from adding a frame: Seconds(1, 0.25f)
        // runs exactly 4.
        for (double t = 0; t < s - 1e-9; t += dt) Frames(1, dt);
    }
    void Frames(int n = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame, so code that reads it during the frame sees the
            // time the frame ends at.
            clock_.Advance(dt);
            app().Frame(dt);
        }
    }

    const std::filesystem::path& dir() const { return run_.dir(); }
    engine::Application& app() { return run_.app(); }

    // Declared before run_, which keeps its address: members are destroyed in reverse order, so
    // the clock outlives the application run.
    engine::ManualClock clock_;
    fhtest::AppRun run_{fhtest::TestName("mediation"), {.clock = &clock_}};
    // A fixed seed, and GoogleTest builds a new fixture per test, so random choices repeat from
    // run to run.
    engine::Random random_{42};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int cancels_ = 0;
    std::vector<std::string> events_;
    std::vector<int> openAds_;
};

}  // namespace VantorSDK
