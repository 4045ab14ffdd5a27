// The advertising kit's start: the real program headless from its start to the first house banner
// drawn, on a first start (a new data folder) and on a later start (the same folder again), with
// the services file's sample settings standing in for the remote ones.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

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
    int out[2];
    if (pipe(out) != 0) return -1;
    const std::string binary = (fs::path(FH_BINARY_DIR) / "fernhollow").string();
    const auto start = SteadyClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        execl(binary.c_str(), binary.c_str(), "--headless", "--data-dir", data.c_str(), "--log-level", "info",
              "--frames", "900", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* log = fdopen(out[0], "r");
    double seconds = -1;
    char line[4096];
    while (log && fgets(line, sizeof line, log))
        if (std::string(line).find(text) != std::string::npos) {
            seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
            break;
        }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (log) fclose(log);
    return seconds;
}

// Arg 0: a new data folder at every start; 1: the same folder again.
void BM_StartToFirstBanner(benchmark::State& state) {
    const bool reuse = state.range(0) == 1;
    const fs::path base = fs::temp_directory_path() / ("fh-bench-banner-" + std::to_string(getpid()));
    fs::remove_all(base);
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
    fs::remove_all(base);
}
BENCHMARK(BM_StartToFirstBanner)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
