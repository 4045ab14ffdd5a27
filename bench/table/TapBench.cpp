// From a tap to the landed card on the table's test scene: the tap's own work, the frames of the flight and
// the frames needed beyond the flight, as median and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/ScreenTemplate.h"
#include "game/GameControl.h"
#include "presentation/Utils.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"
#include "table/TableLayoutFixture.h"
#include "tests/support/AppRun.h"
#include "tests/support/TableSceneSetup.h"

namespace {

using namespace VantorGame;
using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// A tap-move of the three of diamonds to its foundation (it turns the card below), then back by
// undo, again and again; each frame is a full frame: update, routines, animation and drawing.
void BM_TapToLanded(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    engine::ManualClock manual;
    fhtest::AppRun run("bench-table", {.clock = &manual, .width = 720, .height = 1280});
    fhtest::UseSourceAssetsWithTableComponents();
    {
        run.Start();
        engine::Application& app = run.app();
        engine::ScreenTemplate::Instantiate("Prefabs/TableTest");
        const float dt = 1.0f / 60;
        auto frame = [&] {
            manual.Advance(dt);
            app.Frame(dt);
        };
        for (int i = 0; i < 10; ++i) frame();
        GameControl* ctrl = GameControl::gameControl();
        CardSlot* site = MoveRule::Instance()->allCardSlot[0];
        CardBase* three = nullptr;
        for (CardBase* c : ctrl->state().deck)
            if (c->suit == CardBase::Suit::Diamonds && c->rank == 3) three = c;

        std::vector<double> tapUs, frameUs, extraFrames;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            three->OnPointerClick();
            const auto t1 = Clock::now();
            tapUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            const engine::Vector3 target = site->GetPosition();
            int frames = 0;
            // Landed: at the foundation's place and re-laid there (no refresh pending).
            while (frames < 60 &&
                   (!Utils::IsVeryClose(three->GetPosition(), target) ||
                    engine::Vector3::SqrDistance(three->GetPosition(), target) > 1e-10f || site->needRefresh)) {
                const auto f0 = Clock::now();
                frame();
                frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - f0).count());
                ++frames;
            }
            // The flight lasts 0.2 s: 12 frames at 60 per second.
            extraFrames.push_back(frames - 12);
            state.PauseTiming();
            ctrl->UndoMove();
            for (int i = 0; i < 20; ++i) frame();
            state.ResumeTiming();
        }
        state.counters["tap_us_p50"] = Percentile(tapUs, 0.5);
        state.counters["tap_us_p99"] = Percentile(tapUs, 0.99);
        state.counters["frame_us_p50"] = Percentile(frameUs, 0.5);
        state.counters["frame_us_p99"] = Percentile(frameUs, 0.99);
        state.counters["extra_frames_p50"] = Percentile(extraFrames, 0.5);
        state.counters["extra_frames_p99"] = Percentile(extraFrames, 0.99);
        state.counters["tap_in_frames_p99"] = Percentile(tapUs, 0.99) / std::max(1.0, Percentile(frameUs, 0.5));
    }
}
BENCHMARK(BM_TapToLanded)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
