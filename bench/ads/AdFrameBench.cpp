// One frame (update and draw) of the main screen's template at 720×1280 on the software renderer,
// headless: without an advertisement, with the house network's banner strip at the bottom, and with
// its full-screen panel over everything. The screen is drawn at every frame (nothing is skipped as
// unchanged), so the figures are the cost of a full redraw with each advertisement on it.
//
//     build/bench/ads/bench_ads_frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/platform/HouseAdNetwork.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLoader.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/AppRun.h"

namespace {

using namespace engine;

// Arg 0: no advertisement; 1: the banner; 2: the interstitial panel.
void BM_FrameWithAd(benchmark::State& state) {
    fhtest::AppRun run("bench-adframe", {.width = 720, .height = 1280});
    Resources::SetRoot(FH_BINARY_DIR "/assets");
    Fonts::SetFolder(FH_BINARY_DIR "/assets/Fonts");
    SpriteLoader::SetFolder(FH_BINARY_DIR "/assets");
    spdlog::set_level(spdlog::level::off);  // the game's own components are not made here
    RegisterRenderComponents();
    RegisterUiComponents();
    ServicesConfig::Set(ServicesConfig::Parse("", R"({"houseAds": {"all": {"all": {"latency": 0}}}})"));
    {
        run.Start();
        Application& app = run.app();
        app.Service<EventSystem>();
        ScreenTemplate::Instantiate("Prefabs/MainScene");
        HouseAdNetwork network("admob");
        network.Initialize("", {});
        const AdFormat format = state.range(0) == 2 ? AdFormat::Interstitial : AdFormat::Banner;
        if (state.range(0) > 0) {
            network.Load(format, {.unitId = "bench"});
            for (int i = 0; i < 120 && !network.IsLoaded(format); ++i) app.Frame(1.0f / 60);
            if (!network.Show(format)) state.SkipWithError("the house network showed nothing");
        }
        for (int i = 0; i < 30; ++i) app.Frame(1.0f / 60);  // rasterize the art once

        std::vector<double> ms;
        ms.reserve(static_cast<size_t>(state.max_iterations));
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            app.Frame(1.0f / 60);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        // FH_BENCH_SHOT=file.png writes the last frame, to look at the scene.
        if (const char* shot = std::getenv("FH_BENCH_SHOT")) app.Service<Renderer>().Screenshot(shot);
        std::sort(ms.begin(), ms.end());
        auto pct = [&](double p) {
            return ms.empty() ? 0.0
                              : ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))];
        };
        state.counters["p50_ms"] = pct(0.50);
        state.counters["p99_ms"] = pct(0.99);
        state.counters["draws"] = app.Service<Renderer>().lastFrame().draws;
        run.Stop();
    }
    ServicesConfig::Set({});
}
BENCHMARK(BM_FrameWithAd)->Arg(0)->Arg(1)->Arg(2)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
