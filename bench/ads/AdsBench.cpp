// The advertising kit's start: the real program headless from its start to the first house banner
// drawn, on a first start (a new data folder) and on a later start (the same folder again), with
// the services file's sample settings standing in for the remote ones.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ProgramStart.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBannerLine = "house ads: admob shows banner";

void WriteServices(const fs::path& data) {
    fs::create_directories(data);
    std::ofstream(data / "services.json") << R"({"adsEnabled": true, "remoteSettingsUrl": "", "watchdogUrl": "",
 "contentServerUrl": "", "houseAds": {"all": {"all": {"latency": 0}}},
 "sampleRemoteSettings": {"ad_provider": "admob=1", "ad_opts": "banner_on=1", "banner_opts": "admob_b=10",
  "admob_ids": "admob_b=unit"}})";
}

// Seconds from the start of the program to the first log line holding the text; negative when it
// never came within the frames allowed.
double SecondsToLine(const fs::path& data, const std::string& text) {
    return fhtest::ProgramStart::SecondsToLine(fs::path(FH_BINARY_DIR) / "fernhollow", data, text, 900);
}

// Arg 0: a new data folder at every start; 1: the same folder again.
void BM_StartToFirstBanner(benchmark::State& state) {
    const bool reuse = state.range(0) == 1;
    const fhtest::TempFolder base("bench-banner");
    int run = 0;
    if (reuse) {
        WriteServices(base / "data");
        SecondsToLine(base / "data", kBannerLine);
    }
    for (auto _ : state) {
        const fs::path data = reuse ? base / "data" : base / ("data" + std::to_string(run++));
        if (!reuse) WriteServices(data);
        const double seconds = SecondsToLine(data, kBannerLine);
        if (seconds < 0) {
            state.SkipWithError("the program never showed a banner");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstBanner)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
