// Cost of one analytics event: formatting, the debug line and the JSON line appended to the file.
// The file lives in a fresh folder under $TMPDIR (or /tmp); run on the disk the game would use.

#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/platform/AnalyticsClient.h"
#include "sdk/bus/GAEvent.h"
#include "tests/support/AppRun.h"

namespace {

// A level event with a deal on the table, as the undo button sends it.
void BM_LevelEvent(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    fhtest::AppRun run("bench-analytics");
    run.Start();
    VantorGame::GAEvent& ga = *VantorGame::GAEvent::Instance();
    ga.SetLevelSource({[] { return std::optional<VantorGame::GAEvent::Deal>({1234, "n1234"}); }, [] { return 1234; }});
    for (auto _ : state) ga.SendUserResources(VantorGame::GAEvent::RS_UNDO, 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelEvent);

// The client alone: one design event line.
void BM_ClientDesignEvent(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    fhtest::AppRun run("bench-analytics-client");  // the data folder only
    engine::AnalyticsClient client;
    for (auto _ : state) client.DesignEvent("LVStep:MainLevel_03:n1234", 87);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientDesignEvent);

}  // namespace

BENCHMARK_MAIN();
