// A kit test's world: a fresh data folder and application, the services pointed at a local server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/storage/DataFolder.h"
#include "sdk/promo/RemoteConfigProvider.h"
#include "sdk/promo/RemoteSettingsConfig.h"
#include "tests/support/AppRun.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestName.h"

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        VantorSDK::RemoteConfigProvider::ResetShared();
        VantorSDK::RemoteSettingsConfig::ResetCounters();
        run_.Start();
        UseServices();
    }
    void TearDown() override {
        run_.Stop();
        VantorSDK::RemoteConfigProvider::ResetShared();
        VantorSDK::RemoteSettingsConfig::ResetCounters();
        engine::ServicesConfig::Set({});
    }
    // The services at the test server, with extra members over the defaults.
    void UseServices(const nlohmann::json& extra = nlohmann::json::object()) {
        server_.WriteServices(dir(), extra);
        engine::ServicesConfig::Set(
            engine::ServicesConfig::Parse("", engine::DataFolder::Current().ReadText("services.json").value_or("")));
    }
    // One frame; then, while transfers run, up to 50 ms for the network to answer, so game time
    // does not race ahead of the local server.
    void Frame(float dt) {
        app().Frame(dt);
        if (auto* http = app().FindService<engine::HttpClient>()) http->Wait(50);
    }
    // Runs frames of dt game seconds.
    void Run(double seconds, float dt = 0.05f) {
        for (double t = 0; t < seconds; t += dt) Frame(dt);
    }
    // Runs frames until done() holds or maxSeconds of game time passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30, float dt = 0.05f, int sleepMs = 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (double t = 0; t < maxSeconds && std::chrono::steady_clock::now() < end; t += dt) {
            if (done()) return true;
            Frame(dt);
            if (sleepMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return done();
    }

    const std::filesystem::path& dir() const { return run_.dir(); }
    engine::Application& app() { return run_.app(); }

    HttpTestServer server_;
    fhtest::AppRun run_{fhtest::TestName("kit")};
};
