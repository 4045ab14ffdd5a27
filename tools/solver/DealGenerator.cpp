#include "tools/solver/DealGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <thread>

#include "tools/solver/KlondikeSolver.h"
#include "tools/solver/TapPlayer.h"

namespace VantorGame::Solver {

namespace {

// Streams of candidate deals under one seed.
constexpr uint64_t WINNING_STREAM = 1;
constexpr uint64_t DAILY_STREAM = 2;
constexpr uint64_t RANDOM_STREAM = 3;
constexpr uint64_t ID_STREAM = 4;
constexpr int BATCH = 256;

struct Scored {
    uint64_t index = 0;
    Deal deal;
    DealGenerator::Measure measure;

    bool TapWonBoth() const { return measure.tapWon[0] && measure.tapWon[1]; }
    bool SolvedBoth() const { return measure.verdict[0] == 0 && measure.verdict[1] == 0; }
};

}  // namespace

double DealGenerator::Measure::Difficulty() const {
    // Per mode: the search effort (log2 of the positions searched before a win turned up — a
    // deal whose obvious moves mislead needs many), the length of the shortest line found (a
    // tie-break among deals won at the first try), and 2 when the tap player loses that mode.
    double d = 0;
    for (int m = 0; m < 2; ++m)
        d += std::log2(static_cast<double>(std::max<uint64_t>(positions[m], 1))) + length[m] / 100.0 +
             (tapWon[m] ? 0 : 2);
    return d;
}

Deal DealGenerator::CandidateDeal(uint64_t stream, uint64_t index) const {
    DealRandom random(DealRandom::Mix(settings_.seed, stream, index));
    return Deal::Random(random);
}

DealGenerator::Measure DealGenerator::Evaluate(const Deal& deal, bool solve, KlondikeSolver& solver) const {
    Measure m;
    const Table table = deal.ToTable();
    const int draws[2] = {1, 3};
    int tapLength[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const TapPlayer::Result tap = TapPlayer::Play(table, draws[i]);
        m.tapWon[i] = tap.won;
        tapLength[i] = static_cast<int>(tap.moves.size());
    }
    // The tap player's win in both modes is proof enough (its lines are checked like the solver's).
    if (!solve || (m.tapWon[0] && m.tapWon[1])) return m;
    // Draw three first: it is lost more often, and then draw one need not be tried.
    for (int i : {1, 0}) {
        const SolveResult r = solver.Solve(table, {draws[i], settings_.budget});
        m.verdict[i] = static_cast<int>(r.verdict);
        m.positions[i] = r.positions;
        m.length[i] = static_cast<int>(r.moves.size());
        if (m.tapWon[i]) m.length[i] = std::min(m.length[i], tapLength[i]);
        if (r.verdict != SolveResult::Verdict::won) break;
    }
    return m;
}

DealGenerator::Lists DealGenerator::Generate(const std::function<void(const std::string&)>& progress) const {
    const auto start = std::chrono::steady_clock::now();
    Lists lists;
    Figures& fig = lists.figures;
    fig.threads =
        settings_.threads > 0 ? settings_.threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    // Measures candidates first .. first + BATCH - 1 of a stream on all threads; the results
    // do not depend on which thread took which candidate.
    auto batch = [&](uint64_t stream, uint64_t first, bool solve) {
        std::vector<Scored> out(BATCH);
        std::atomic<int> next{0};
        auto work = [&]() {
            KlondikeSolver solver;
            for (int i = next++; i < BATCH; i = next++) {
                out[i].index = first + static_cast<uint64_t>(i);
                out[i].deal = CandidateDeal(stream, out[i].index);
                out[i].measure = Evaluate(out[i].deal, solve, solver);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < fig.threads; ++t) pool.emplace_back(work);
        work();
        for (auto& t : pool) t.join();
        for (const Scored& c : out)
            for (int m = 0; m < 2; ++m) {
                if (c.measure.verdict[m] == 2 && c.measure.positions[m] == 0) continue;
                ++fig.solves;
                if (c.measure.verdict[m] == 0)
                    ++fig.won;
                else if (c.measure.verdict[m] == 1)
                    ++fig.lost;
                else
                    ++fig.undecided;
            }
        return out;
    };

    // Winning deals: the tap player's wins in both modes make level 0, the rest are solved in
    // both modes and graded by difficulty into the other levels, easiest first.
    const int needEasy = LEVEL_SIZES[0];
    const int needOthers = WINNING_COUNT - needEasy;
    std::vector<Scored> easy;
    std::vector<Scored> others;
    for (uint64_t first = 0; static_cast<int>(easy.size()) < needEasy || static_cast<int>(others.size()) < needOthers;
         first += BATCH) {
        const bool solve = static_cast<int>(others.size()) < needOthers;
        for (Scored& c : batch(WINNING_STREAM, first, solve)) {
            if (c.TapWonBoth())
                easy.push_back(std::move(c));
            else if (solve && c.SolvedBoth())
                others.push_back(std::move(c));
        }
        fig.winningCandidates = static_cast<int>(first) + BATCH;
        progress("winning: " + std::to_string(fig.winningCandidates) + " candidates, " + std::to_string(easy.size()) +
                 " easy, " + std::to_string(others.size()) + " graded");
    }
    easy.resize(needEasy);
    others.resize(needOthers);
    std::vector<size_t> order(others.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return others[a].measure.Difficulty() < others[b].measure.Difficulty();
    });
    std::vector<int> levelOf(others.size());
    {
        size_t at = 0;
        for (int level = 1; level < 6; ++level) {
            if (level >= 2) fig.thresholds[level - 2] = others[order[at]].measure.Difficulty();
            for (int n = 0; n < LEVEL_SIZES[level]; ++n) levelOf[order[at++]] = level;
        }
    }
    // Identifiers: the beginners' ones go to the first easy deals, the others are dealt out in
    // a seeded shuffle so that no range of identifiers gathers one level.
    std::vector<int> ids;
    for (int id = 1; id <= WINNING_COUNT; ++id)
        if (std::find(BEGINNER_IDS.begin(), BEGINNER_IDS.end(), id) == BEGINNER_IDS.end()) ids.push_back(id);
    DealRandom shuffle(DealRandom::Mix(settings_.seed, ID_STREAM, 0));
    shuffle.Shuffle(ids);
    size_t nextId = 0;
    for (size_t i = 0; i < easy.size(); ++i) {
        const int id = i < BEGINNER_IDS.size() ? BEGINNER_IDS[i] : ids[nextId++];
        lists.winning.push_back(Entry{id, easy[i].deal.ToLine(true), 0});
    }
    for (size_t i = 0; i < others.size(); ++i)
        lists.winning.push_back(Entry{ids[nextId++], others[i].deal.ToLine(true), levelOf[i]});
    std::sort(lists.winning.begin(), lists.winning.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    for (const Entry& e : lists.winning) ++fig.winningPerLevel[e.level];

    // Daily deals: winnable in both modes, not the tap player's, graded with the winning
    // list's bounds, and laid out over the year by DAILY_WEEK.
    auto levelFor = [&fig](double difficulty) {
        int level = 1;
        for (double bound : fig.thresholds)
            if (difficulty >= bound) ++level;
        return level;
    };
    std::array<int, 6> wanted{};
    for (int k = 0; k < DAILY_COUNT; ++k) ++wanted[DAILY_WEEK[k % 7]];
    std::array<std::deque<Scored>, 6> pools;
    auto short_ = [&]() {
        for (int level = 0; level < 6; ++level)
            if (static_cast<int>(pools[level].size()) < wanted[level]) return true;
        return false;
    };
    for (uint64_t first = 0; short_(); first += BATCH) {
        for (Scored& c : batch(DAILY_STREAM, first, true)) {
            if (c.TapWonBoth() || !c.SolvedBoth()) continue;
            const int level = levelFor(c.measure.Difficulty());
            if (static_cast<int>(pools[level].size()) < wanted[level]) pools[level].push_back(std::move(c));
        }
        fig.dailyCandidates = static_cast<int>(first) + BATCH;
        progress("daily: " + std::to_string(fig.dailyCandidates) + " candidates");
    }
    for (int k = 0; k < DAILY_COUNT; ++k) {
        const int level = DAILY_WEEK[k % 7];
        lists.daily.push_back(Entry{10000 + k, pools[level].front().deal.ToLine(true), level});
        pools[level].pop_front();
        ++fig.dailyPerLevel[level];
    }

    // Random deals: uniformly random tableaux; the game shuffles their stock when it deals.
    for (int k = 0; k < RANDOM_COUNT; ++k)
        lists.random.push_back(
            Entry{20000 + k, CandidateDeal(RANDOM_STREAM, static_cast<uint64_t>(k)).ToLine(false), 0});

    fig.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return lists;
}

}  // namespace VantorGame::Solver
