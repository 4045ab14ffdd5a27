// The "still winnable?" verdict as the player waits for it: shipped winning deals are played move
// by move along the solver's own line, and after each move the table is handed to the watch (a
// worker thread) and the time until its answer can be collected is measured. Reports the median
// and 99th percentile of that latency and the share of answers that were not decided.
//
//   winnable_bench [--deals=N] [--draw=1|3] [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/WinnableGuide.h"
#include "game/WinnableWatch.h"
#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

namespace {

using namespace VantorGame;
using Solver::GameMove;
using Solver::Table;

int g_deals = 100;
int g_draw = 1;

// Plays one move of a line on a plain table (the line is the solver's, so it is legal).
void Apply(Table& t, const GameMove& m, int draw) {
    if (m.from == Table::STOCK) {
        const int n = std::min<int>(draw, static_cast<int>(t.stock.size()));
        t.waste.insert(t.waste.end(), t.stock.begin(), t.stock.begin() + n);
        t.stock.erase(t.stock.begin(), t.stock.begin() + n);
        return;
    }
    if (m.from == Table::WASTE && m.to == Table::STOCK) {
        t.stock.swap(t.waste);
        t.waste.clear();
        return;
    }
    std::vector<int> cards;
    if (m.from < 4) {
        cards.push_back(t.foundations[m.from].back());
        t.foundations[m.from].pop_back();
    } else if (m.from == Table::WASTE) {
        cards.push_back(t.waste.back());
        t.waste.pop_back();
    } else {
        auto& up = t.up[m.from - Table::COLUMN];
        auto& down = t.down[m.from - Table::COLUMN];
        cards.assign(up.end() - m.count, up.end());
        up.resize(up.size() - m.count);
        if (up.empty() && !down.empty()) {
            up.push_back(down.back());
            down.pop_back();
        }
    }
    auto& to = m.to < 4 ? t.foundations[m.to] : t.up[m.to - Table::COLUMN];
    to.insert(to.end(), cards.begin(), cards.end());
}

std::vector<Solver::Deal> ShippedDeals(int count) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/assets/Levels/winningLevel.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    std::vector<Solver::Deal> out;
    if (!list.is_object()) return out;
    for (const auto& [key, item] : list.items()) {
        if (static_cast<int>(out.size()) >= count) break;
        if (auto d = Solver::Deal::Parse(item.value("data", std::string()))) out.push_back(*d);
    }
    return out;
}

void VerdictLatency(benchmark::State& state) {
    const std::vector<Solver::Deal> deals = ShippedDeals(g_deals);
    for (auto _ : state) {
        WinnableWatch watch(WinnableGuide::kBudget);
        Solver::KlondikeSolver solver;
        std::vector<double> ms;
        int undecided = 0;
        for (const Solver::Deal& deal : deals) {
            Table t = deal.ToTable();
            const auto line = solver.Solve(t, {g_draw, 2'000'000}).moves;
            for (const GameMove& m : line) {
                Apply(t, m, g_draw);
                const auto start = std::chrono::steady_clock::now();
                const uint64_t asked = watch.Ask(t, g_draw);
                std::optional<WinnableWatch::Answer> a;
                while (!(a = watch.Poll()) || a->generation != asked) std::this_thread::yield();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                if (a->verdict != WinnableWatch::Verdict::won) ++undecided;
            }
        }
        std::sort(ms.begin(), ms.end());
        if (ms.empty()) {
            state.SkipWithError("no shipped deals");
            return;
        }
        state.counters["moves"] = static_cast<double>(ms.size());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["not_won_pct"] = 100.0 * undecided / static_cast<double>(ms.size());
        std::printf(
            "draw %d: %zu deals, %zu moves: verdict latency median %.2f ms, p99 %.1f ms, max %.0f ms; "
            "%d answers not won\n",
            g_draw, deals.size(), ms.size(), ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)],
            ms.back(), undecided);
    }
}
BENCHMARK(VerdictLatency)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--deals=", 8) == 0)
            g_deals = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--draw=", 7) == 0)
            g_draw = std::atoi(argv[i] + 7) == 3 ? 3 : 1;
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
