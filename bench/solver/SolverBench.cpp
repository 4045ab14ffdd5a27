// Solver sweep: seeded random deals in draw one and draw three at a fixed budget; reports the
// share won, proved lost and undecided, the median and 99th-percentile time per deal and the
// positions searched per second (one core), and the deals decided (won or proved lost) per second
// of search.
//
//   solver_bench [--deals=N] [--budget=N] [--first=N] [--verdicts=FILE] [Google Benchmark flags]
//
// --verdicts writes one line a deal ("draw index verdict positions"), for comparing two solvers'
// verdicts deal by deal; --first starts the sweep at another deal index.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

namespace {

using namespace VantorGame::Solver;

// This thread's processor time in seconds: on a busy machine the wall clock also counts the time
// other programs had the core.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int g_deals = 1000;
int g_first = 0;
uint64_t g_budget = 2'000'000;
FILE* g_verdicts = nullptr;
// Seed, stream and deal number together fix each deal, so deal i is the same in every run and in
// both draw modes. Changing either constant changes the whole set, and earlier results no longer
// compare.
constexpr uint64_t BENCH_SEED = 1;
constexpr uint64_t BENCH_STREAM = 99;

void SolveSweep(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    KlondikeSolver solver;
    for (auto _ : state) {
        int won = 0;
        int lost = 0;
        int undecided = 0;
        uint64_t positions = 0;
        double seconds = 0;
        std::vector<double> times;
        const double cpuStart = ThreadSeconds();
        for (int i = g_first; i < g_first + g_deals; ++i) {
            DealRandom random(DealRandom::Mix(BENCH_SEED, BENCH_STREAM, static_cast<uint64_t>(i)));
            const Deal deal = Deal::Random(random);
            const SolveResult r = solver.Solve(deal.ToTable(), {draw, g_budget});
            positions += r.positions;
            seconds += r.seconds;
            times.push_back(r.seconds);
            if (g_verdicts != nullptr)
                std::fprintf(g_verdicts, "%d %d %d %llu\n", draw, i, static_cast<int>(r.verdict),
                             static_cast<unsigned long long>(r.positions));
            switch (r.verdict) {
                case SolveResult::Verdict::won: ++won; break;
                case SolveResult::Verdict::lost: ++lost; break;
                case SolveResult::Verdict::undecided: ++undecided; break;
            }
        }
        const double cpu = ThreadSeconds() - cpuStart;
        std::sort(times.begin(), times.end());
        const double n = static_cast<double>(g_deals);
        state.counters["won_pct"] = 100.0 * won / n;
        state.counters["lost_pct"] = 100.0 * lost / n;
        state.counters["undecided_pct"] = 100.0 * undecided / n;
        state.counters["median_ms"] = 1000.0 * times[times.size() / 2];
        state.counters["p99_ms"] = 1000.0 * times[std::min(times.size() - 1, times.size() * 99 / 100)];
        state.counters["Mpos_per_s"] = static_cast<double>(positions) / seconds / 1e6;
        state.counters["decided_per_cpu_s"] = (won + lost) / cpu;
        state.counters["Mpos_per_cpu_s"] = static_cast<double>(positions) / cpu / 1e6;
        std::printf(
            "draw %d: %d deals, budget %llu: won %.1f%%, lost %.1f%%, undecided %.1f%%, "
            "median %.2f ms, p99 %.0f ms, %.2f M positions/s (%.2f M a processor second), %.1f decided deals a "
            "processor second\n",
            draw, g_deals, static_cast<unsigned long long>(g_budget), 100.0 * won / n, 100.0 * lost / n,
            100.0 * undecided / n, 1000.0 * times[times.size() / 2],
            1000.0 * times[std::min(times.size() - 1, times.size() * 99 / 100)],
            static_cast<double>(positions) / seconds / 1e6, static_cast<double>(positions) / cpu / 1e6,
            (won + lost) / cpu);
    }
}
BENCHMARK(SolveSweep)->Arg(1)->Arg(3)->ArgName("draw")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--deals=", 8) == 0) {
            g_deals = std::max(1, std::atoi(argv[i] + 8));
        } else if (std::strncmp(argv[i], "--first=", 8) == 0) {
            g_first = std::max(0, std::atoi(argv[i] + 8));
        } else if (std::strncmp(argv[i], "--verdicts=", 11) == 0) {
            g_verdicts = std::fopen(argv[i] + 11, "w");
            if (g_verdicts == nullptr) {
                std::fprintf(stderr, "solver_bench: cannot write %s\n", argv[i] + 11);
                return 1;
            }
        } else if (std::strncmp(argv[i], "--budget=", 9) == 0) {
            g_budget = std::strtoull(argv[i] + 9, nullptr, 10);
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_verdicts != nullptr) std::fclose(g_verdicts);
    return 0;
}
