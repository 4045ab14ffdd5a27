// DealGenerator: makes the winning, daily and random deal lists from a seed — the same lists
// on any machine and with any number of threads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/solver/Deal.h"

namespace VantorGame::Solver {

class DealGenerator {
public:
    // Difficulty levels of the winning list, easiest first, as the game's deal choice knows them.
    static constexpr std::array<double, 6> LEVELS{0, 1, 1.1, 2, 3, 4};
    // How many winning deals each level gets (3000 in all).
    static constexpr std::array<int, 6> LEVEL_SIZES{300, 700, 500, 700, 500, 300};
    // The beginners' identifiers, which must be level-0 deals.
    static constexpr std::array<int, 15> BEGINNER_IDS{2014, 386,  2702, 621, 1426, 2114, 1009, 1482,
                                                      2007, 2661, 411,  469, 216,  1747, 1595};
    // The levels of the daily deals by identifier modulo 7: every week has easy and hard days.
    static constexpr std::array<int, 7> DAILY_WEEK{1, 3, 2, 1, 3, 4, 5};  // indexes into LEVELS
    static constexpr int WINNING_COUNT = 3000;
    static constexpr int DAILY_COUNT = 366;
    static constexpr int RANDOM_COUNT = 3000;

    struct Settings {
        uint64_t seed = 1;
        int threads = 0;            // 0: one per processor
        uint64_t budget = 300'000;  // positions per solve; deals not decided within it are skipped
    };

    struct Entry {
        int id = 0;
        std::string data;
        int level = 0;  // index into LEVELS
    };

    // What a candidate deal measured.
    struct Measure {
        bool tapWon[2] = {false, false};  // the tap player, draw one and draw three
        int verdict[2] = {2, 2};          // SolveResult::Verdict as a number; 2 when not solved
        uint64_t positions[2] = {0, 0};
        int length[2] = {0, 0};  // moves of the shortest winning line found
        double Difficulty() const;
    };

    struct Figures {
        int winningCandidates = 0;
        int dailyCandidates = 0;
        int solves = 0;
        int won = 0;
        int lost = 0;
        int undecided = 0;
        double seconds = 0;
        int threads = 0;
        std::array<int, 6> winningPerLevel{};
        std::array<int, 6> dailyPerLevel{};
        std::array<double, 4> thresholds{};  // lowest difficulty of levels 1.1, 2, 3 and 4
    };

    struct Lists {
        std::vector<Entry> winning;
        std::vector<Entry> daily;
        std::vector<Entry> random;
        Figures figures;
    };

    explicit DealGenerator(const Settings& settings) : settings_(settings) {}
    // `progress` receives a line now and then.
    Lists Generate(const std::function<void(const std::string&)>& progress) const;

    // The candidate deal `index` of stream `stream` under the seed.
    Deal CandidateDeal(uint64_t stream, uint64_t index) const;
    // Plays and solves one deal in both modes (the solver only when `solve` is true).
    Measure Evaluate(const Deal& deal, bool solve, class KlondikeSolver& solver) const;

private:
    Settings settings_;
};

}  // namespace VantorGame::Solver
