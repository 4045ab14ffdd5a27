// The frame's cost with the kit's downloader busy, and how long the kit takes to a ready configuration.
//
// BM_Frame/downloads: one frame (update phase with the HTTP pump and the downloader) while N
// downloads of 64 KiB run against a local server that answers after 20 ms; finished downloads are
// replaced at once, so N stay in flight (the downloader runs 3 of them at a time). Frames are 2 ms
// apart; only the frame itself is timed. Counters: p50_us, p99_us and max_us over the frames.
// BM_ConfigReady/source: from the kit's first frame to a ready configuration, with the settings
// document from the server (0), from the cache with the server down (1), or from the fallback file
// after empty settings (2; game time runs at 0.1 s a frame, so the real time is mostly the
// downloads). Counter: game_s, the game seconds it took.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/storage/DataFolder.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdKitStartup.h"
#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/RemoteConfigProvider.h"
#include "sdk/promo/RemoteSettingsConfig.h"
#include "tests/support/AppRun.h"
#include "tests/support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;

void UseServices(const HttpTestServer& server, const fs::path& dir) {
    server.WriteServices(dir);
    engine::ServicesConfig::Set(
        engine::ServicesConfig::Parse("", engine::DataFolder::Current().ReadText("services.json").value_or("")));
}

void BM_Frame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    const int downloads = static_cast<int>(state.range(0));
    HttpTestServer server(true);
    fhtest::AppRun run("bench-net-frame");
    run.Start();
    UseServices(server, run.dir());
    for (int i = 0; i < downloads; ++i)
        server.Set("/pic" + std::to_string(i), {200, std::string(64 * 1024, 'p'), "image/png", 0.02});
    auto* downloader = VantorSDK::AssetDownloader::Instance();
    int next = 0;
    std::function<void(int)> start = [&](int i) {
        // A fresh address each time, so no download is merged with one in flight.
        const std::string url = server.Url("/pic" + std::to_string(i)) + "?n=" + std::to_string(next++);
        downloader->DownloadContent(url, 0, 0, [&, i](const VantorSDK::DownloadResult&) { start(i); });
    };
    for (int i = 0; i < downloads; ++i) start(i);
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run.app().Frame(1.0f / 60.0f);
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(spent);
        times.push_back(spent * 1e6);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the rest of a frame's time
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times.empty() ? 0 : times[static_cast<size_t>(q * (times.size() - 1))]; };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = times.empty() ? 0 : times.back();
    state.counters["completed"] = next - downloads;
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(20)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ConfigReady(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    const int source = static_cast<int>(state.range(0));
    HttpTestServer server;
    server.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})"});
    const std::string document = R"({"ad_provider":"admob=1;u3d=1","ad_opts":"banner_on=1"})";
    server.Set(HttpTestServer::kSettings, {200, source == 2 ? "{}" : document});
    server.Set(HttpTestServer::FallbackPath(HttpTestServer::kAppId), {200, "key,value\nad_provider,u3d=1\n"});
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<fhtest::AppRun>("bench-net-ready");
        if (source == 1) {
            engine::DataFolder::Current().Write("remote_settings.json", document);
            server.Set(HttpTestServer::kSettings, {503, "down"});
        }
        VantorSDK::RemoteConfigProvider::ResetShared();
        VantorSDK::RemoteSettingsConfig::ResetCounters();
        run->Start();
        UseServices(server, run->dir());
        auto* kit = engine::GameObject::Create("Kit")->AddComponent<VantorSDK::AdKitStartup>();
        const float dt = source == 2 ? 0.1f : 1.0f / 60.0f;
        state.ResumeTiming();
        int frames = 0;
        while (!(kit->adConfig() && kit->adConfig()->isInit) && frames < 100000) {
            run->app().Frame(dt);
            ++frames;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        state.PauseTiming();
        gameSeconds = frames * dt;
        run.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_ConfigReady)->Arg(0)->Arg(1)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
