// Speed of the preference store: a settings save (twenty keys and a flush), a record save, reads, opening.
// The store lives in a fresh folder under $TMPDIR (or /tmp); run on the disk the game would use.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The store's file in a fresh folder of the benchmark's own.
struct StoreFolder {
    fhtest::TempFolder folder{"bench-prefs"};
    fs::path File() const { return folder / engine::PlayerPrefs::kFileName; }
};

const char* const kIntKeys[] = {
    "hint",      "sound",        "cardMode",    "timeMoves",  "leftHanded",        "scoring",
    "style",     "googleSigned", "notify",      "rateNotice", "newCardbackNotice", "newInviteCardbackNotice",
    "firstPlay", "inviteNotice", "orientation", "themeId"};
const char* const kStringKeys[] = {"backdrop", "cardback", "lastDailyNotice", "language"};

// Twenty keys, all of them changed, then one flush: what a settings save does.
void BM_SaveTwentyKeys(benchmark::State& state) {
    StoreFolder folder;
    engine::PlayerPrefs prefs(folder.File());
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const char* key : kIntKeys) prefs.SetInt(key, round);
        for (const char* key : kStringKeys) prefs.SetString(key, "value-" + std::to_string(round));
        if (!prefs.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveTwentyKeys)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One record of a few kilobytes of JSON, then a flush: what a saved-game write does.
void BM_SaveRecord(benchmark::State& state) {
    StoreFolder folder;
    engine::PlayerPrefs prefs(folder.File());
    std::string record(static_cast<std::size_t>(state.range(0)), 'r');
    int round = 0;
    for (auto _ : state) {
        record[static_cast<std::size_t>(++round) % record.size()] ^= 1;
        prefs.SetString("GameSave", record);
        if (!prefs.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveRecord)
    ->Arg(4096)
    ->Arg(65536)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A save in which nothing changed: no transaction at all.
void BM_SaveUnchanged(benchmark::State& state) {
    StoreFolder folder;
    engine::PlayerPrefs prefs(folder.File());
    for (auto _ : state) {
        for (const char* key : kIntKeys) prefs.SetInt(key, 1);
        for (const char* key : kStringKeys) prefs.SetString(key, "same");
        prefs.Save();
    }
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::PlayerPrefs prefs(folder.File());
    for (const char* key : kIntKeys) prefs.SetInt(key, 1);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt("themeId", 0));
}
BENCHMARK(BM_GetInt);

// Opening a store of a hundred keys (integrity check and loading everything): part of start-up.
void BM_Open(benchmark::State& state) {
    StoreFolder folder;
    {
        engine::PlayerPrefs prefs(folder.File());
        for (int i = 0; i < 100; ++i) prefs.SetString("key" + std::to_string(i), std::string(500, 'v'));
    }
    for (auto _ : state) {
        engine::PlayerPrefs prefs(folder.File());
        benchmark::DoNotOptimize(prefs.HasKey("key1"));
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
