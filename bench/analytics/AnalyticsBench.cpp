// Cost of one analytics event: formatting, the debug line and the JSON line appended to the file.
// The file lives in a fresh folder under $TMPDIR (or /tmp); run on the disk the game would use.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/storage/DataFolder.h"
#include "sdk/bus/GAEvent.h"

namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "fh-analytics-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        engine::DataFolder::Init(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }

private:
    fs::path path_;
};

// A level event with a deal on the table, as the undo button sends it.
void BM_LevelEvent(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    TempFolder folder;
    engine::Application app;
    VantorGame::GAEvent& ga = *VantorGame::GAEvent::Instance();
    ga.SetLevelSource({[] { return std::optional<VantorGame::GAEvent::Deal>({1234, "n1234"}); }, [] { return 1234; }});
    for (auto _ : state) ga.SendUserResources(VantorGame::GAEvent::RS_UNDO, 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelEvent);

// The client alone: one design event line.
void BM_ClientDesignEvent(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    TempFolder folder;
    engine::AnalyticsClient client;
    for (auto _ : state) client.DesignEvent("LVStep:MainLevel_03:n1234", 87);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientDesignEvent);

}  // namespace

BENCHMARK_MAIN();
