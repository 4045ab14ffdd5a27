// The game's start and its saved game: the real program headless from its start to its first frame
// (the loading screen) and to a dealt, playable table (a new data folder each time, or the same one
// again), the resident memory while playing, one save of the whole game into the preference store,
// one frame of the main screen with a dealt game in portrait and landscape, the goal tables' share of
// the loading, and frames during a wand use and a goal reward's star flight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameComponents.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/UiComponents.h"
#include "game/GameControl.h"
#include "game/WinnableWatch.h"
#include "goals/DataMagicWand.h"
#include "goals/ExpManager.h"
#include "goals/MissionControl.h"
#include "goals/MissionData.h"
#include "goals/MissionManager.h"
#include "goals/UIGoals.h"
#include "goals/UIMagicWand.h"
#include "goals/UIMagicWandButton.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "settings/LocalizationComponents.h"
#include "table/CardDeck.h"
#include "tests/support/AppRun.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TableSceneSetup.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/solver/SolverSamples.h"
#include "tools/solver/Deal.h"

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Seconds from the start of the program to the first log line holding the text; negative when it never came.
double SecondsToLine(const fs::path& data, const std::string& text) {
    return fhtest::ProgramStart::SecondsToLine(fs::path(FH_BINARY_DIR) / "fernhollow", data, text, 600);
}

// The start of the program to its first drawn frame, the loading screen's (a new data folder each
// time: a first start, with no raster cache yet).
void BM_StartToFirstFrame(benchmark::State& state) {
    const fhtest::TempFolder base("bench-first");
    int run = 0;
    for (auto _ : state) {
        const double seconds = SecondsToLine(base / ("data" + std::to_string(run++)), "fernhollow: first frame drawn");
        if (seconds < 0) {
            state.SkipWithError("the program never drew a frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Arg 0: a new data folder at every start (nothing kept from earlier runs); 1: the same folder
// again (what a player's second start finds). The saved game is removed between runs, so every
// start deals.
void BM_StartToDealtTable(benchmark::State& state) {
    const bool reuse = state.range(0) == 1;
    const fhtest::TempFolder base("bench-start");
    int run = 0;
    if (reuse) SecondsToLine(base / "data", "fernhollow: dealt");  // the folder's first start
    for (auto _ : state) {
        const fs::path data = reuse ? base / "data" : base / ("data" + std::to_string(run++));
        if (reuse) {
            engine::PlayerPrefs prefs(data / engine::PlayerPrefs::kFileName);
            prefs.SetString("Stats", "");
            prefs.Save();
        }
        const double seconds = SecondsToLine(data, "fernhollow: dealt");
        if (seconds < 0) {
            state.SkipWithError("the program never dealt");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToDealtTable)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The main screen with a dealt game in a headless window of its own data folder.
struct MainScreen {
    explicit MainScreen(std::string_view name, int width = 720, int height = 1280,
                        const std::function<void()>& beforeScene = nullptr)
        : run(name, {.clock = &clock, .width = width, .height = height}) {
        fhtest::UseSourceAssetsWithTableComponents();
        engine::RegisterUiComponents();
        VantorGame::RegisterLocalizationComponents();
        VantorGame::AudioSourcePool::SetPlayer([](const std::string&) {});
        run.Start();
        if (beforeScene) beforeScene();
        engine::ScreenTemplate::Instantiate("Prefabs/MainScene");
        for (int i = 0; i < 600; ++i) {
            Frame();
            auto* ctrl = VantorGame::GameControl::gameControl();
            if (ctrl && !ctrl->state().gameInit && !ctrl->Dealing() && !ctrl->state().autoPlaying) break;
        }
    }
    void Frame() {
        clock.Advance(1.0 / 60);
        run.app().Frame(1.0f / 60);
    }
    // One frame as the iteration's time, its milliseconds added to `ms`.
    void TimedFrame(benchmark::State& state, std::vector<double>& ms) {
        const auto start = SteadyClock::now();
        Frame();
        const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
    }
    engine::ManualClock clock;
    fhtest::AppRun run;
};

// The median and 99th percentile of the frame times (ms) as counters, with the share of frames
// over the 4 ms budget when asked.
void FrameCounters(benchmark::State& state, std::vector<double>& ms, bool overBudget) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    if (overBudget)
        state.counters["over_4ms"] = static_cast<double>(ms.end() - std::upper_bound(ms.begin(), ms.end(), 4.0)) /
                                     static_cast<double>(ms.size());
}

// The resident memory of a process showing the main screen with a dealt game while cards are
// turned and flown (counter "rss_MiB").
void BM_ResidentWhilePlaying(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    long peak = 0;
    {
        MainScreen screen("bench-rss");
        auto* ctrl = VantorGame::GameControl::gameControl();
        for (auto _ : state) {
            ctrl->state().cardDeck->OnTapCard(ctrl->state().cardDeck->GetTopCard());
            if (ctrl->state().cardDeck->Count() == 0) ctrl->state().cardDeck->OnPress();
            for (int i = 0; i < 20; ++i) screen.Frame();
            peak = std::max(peak, ResidentKiB());
        }
    }
    state.counters["rss_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_ResidentWhilePlaying)->Unit(benchmark::kMillisecond)->Iterations(60);

// One save of the whole game: the sixteen keys of the saved game in one committed transaction.
// Two different tables are saved in turn, so every save writes the keys that changed.
void BM_SaveWholeGame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    {
        MainScreen screen("bench-save");
        auto* ctrl = VantorGame::GameControl::gameControl();
        for (auto _ : state) {
            state.PauseTiming();
            ctrl->state().cardDeck->OnTapCard(ctrl->state().cardDeck->GetTopCard());
            if (ctrl->state().cardDeck->Count() == 0) ctrl->state().cardDeck->OnPress();
            screen.Frame();
            state.ResumeTiming();
            ctrl->SaveHistory();
        }
    }
}
BENCHMARK(BM_SaveWholeGame)->Unit(benchmark::kMillisecond)->Iterations(100);

// One frame, update and draw, of the main screen with a dealt game on the software renderer, at
// the window size given (args: width, height, whether only what changed is drawn, as the program
// draws, or every frame whole, and whether the solver searches). A card is turned from the stock
// every half second, so some frames fly a card, as in play. Counters: the median and 99th
// percentile of the frames (ms), and the share of frames over the 4 ms budget. With a fourth
// argument of 1 the solver's watch searches all the while on its worker thread (a deal it cannot
// decide, asked again every 100 frames), as "still winnable?" does after a move: its frames must
// not be slower.
void BM_MainScreenFrame(benchmark::State& state) {
    const bool searching = state.range(3) == 1;
    std::unique_ptr<VantorGame::WinnableWatch> watch;
    if (searching) watch = std::make_unique<VantorGame::WinnableWatch>(1'000'000'000);
    const VantorGame::Solver::Table hard =
        VantorGame::Solver::Testing::SampleDeal(VantorGame::Solver::Testing::HARD_SAMPLE).ToTable();
    spdlog::set_level(spdlog::level::warn);
    std::vector<double> ms;
    fernhollow::RegisterGameComponents();  // the bars, prompts and dialogs too, as the program has them
    {
        MainScreen screen("bench-frame", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        screen.run.app().Service<engine::Renderer>().SetDrawOnlyChanges(state.range(2) == 1);
        auto* ctrl = VantorGame::GameControl::gameControl();
        if (!ctrl || ctrl->state().gameInit || !ctrl->state().uiBars) {
            state.SkipWithError("the main screen has no dealt game or no bars");
            return;
        }
        int frame = 0;
        for (auto _ : state) {
            if (watch && frame % 100 == 0) watch->Ask(hard, 1);
            if (++frame % 30 == 0) {
                if (ctrl->state().cardDeck->Count() == 0)
                    ctrl->state().cardDeck->OnPress();
                else
                    ctrl->state().cardDeck->OnTapCard(ctrl->state().cardDeck->GetTopCard());
            }
            screen.TimedFrame(state, ms);
        }
    }
    FrameCounters(state, ms, true);
}
BENCHMARK(BM_MainScreenFrame)
    ->ArgNames({"w", "h", "changes", "search"})
    ->Args({720, 1280, 0, 0})
    ->Args({720, 1280, 1, 0})
    ->Args({1080, 2340, 0, 0})
    ->Args({1080, 2340, 1, 0})
    ->Args({1280, 720, 1, 0})
    ->Args({2340, 1080, 1, 0})
    ->Args({720, 1280, 1, 1})
    ->Args({1080, 2340, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

// What the loading screen does for the goals: the experience table, the goal table with the day's
// code, the wands and the held goals, on a new data folder each time.
void GoalTables() {
    VantorGame::ExpManager::Instance()->Init();
    VantorGame::MissionControl::Instance()->LoadMissions();
    VantorGame::DataMagicWand::Instance()->Init();
    VantorGame::MissionData::Instance()->Init();
}

void BM_GoalTablesLoad(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    fhtest::UseSourceAssetsWithTableComponents();
    int run = 0;
    for (auto _ : state) {
        fhtest::AppRun fresh("bench-goals-" + std::to_string(run++));
        fresh.Start();
        const auto start = SteadyClock::now();
        GoalTables();
        state.SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - start).count());
    }
}
BENCHMARK(BM_GoalTablesLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Frames of the main screen while something plays (Arg 0: one wand use after another, each given
// back, with a new deal when the table is won; Arg 1: a goal's star flying to the medal and the bar
// growing, collected again as soon as it lands; Arg 2: the goals screen open and still, the ground
// the flight is measured against). Counters p50_ms, p99_ms.
void BM_GoalsFrame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    std::vector<double> ms;
    fernhollow::RegisterGameComponents();
    const bool wand = state.range(0) == 0;
    {
        MainScreen screen("bench-goalsframe", 720, 1280, GoalTables);
        auto* ctrl = VantorGame::GameControl::gameControl();
        auto* button = ctrl ? ctrl->gameObject()->GetComponentInChildren<VantorGame::UIMagicWandButton>() : nullptr;
        auto* bottom = ctrl ? ctrl->gameObject()->GetComponentInChildren<VantorGame::UIBottom>() : nullptr;
        auto* manager = VantorGame::MissionManager::Instance();
        if (!ctrl || ctrl->state().gameInit || !button || !button->wand || !bottom || !manager ||
            manager->userMissions().empty()) {
            state.SkipWithError("the main screen has no dealt game, wand, bar or goals");
            return;
        }
        VantorGame::UIGoals* goals = nullptr;
        if (!wand) {
            bottom->OnGoalsClick();
            for (int i = 0; i < 60; ++i) screen.Frame();
            engine::GameObject* made =
                VantorGame::UIControl::Instance ? VantorGame::UIControl::Instance->uIGoals : nullptr;
            goals = made ? made->GetComponent<VantorGame::UIGoals>() : nullptr;
            if (!goals) {
                state.SkipWithError("the goals screen did not open");
                return;
            }
        }
        int idle = 0;
        for (auto _ : state) {
            if (wand) {
                if (ctrl->state().isWin) {
                    ctrl->StartNewGame(false);
                } else if (!button->wand->Running() && !ctrl->state().autoPlaying && ++idle > 10) {
                    idle = 0;
                    VantorGame::DataMagicWand::Instance()->UpdateCount(1);
                    button->OnClick();
                }
            } else if (state.range(0) == 1 && ++idle > 140) {
                idle = 0;
                VantorGame::MissionSetting& goal = manager->userMissions()[0];
                goal.progress = static_cast<float>(goal.data.baseNum);
                goal.isCompleted = true;
                goal.isClosing = false;
                goals->OnCollect(0);
            }
            screen.TimedFrame(state, ms);
        }
    }
    FrameCounters(state, ms, false);
}
BENCHMARK(BM_GoalsFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
