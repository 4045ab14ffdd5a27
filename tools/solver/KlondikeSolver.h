// KlondikeSolver: a full-information Klondike solver of the game's rules; it finds a winning
// line, proves that none exists, or gives up at a budget of positions.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "tools/solver/SolveResult.h"
#include "tools/solver/Table.h"

namespace VantorGame::Solver {

class KlondikeSolver {
public:
    struct Options {
        int drawCount = 1;            // 1 or 3
        uint64_t budget = 2'000'000;  // distinct positions before giving up
        uint32_t maxDepth = 8000;     // search lines deeper than this are cut (verdict undecided)
        // Looked at now and then while searching; once it reads true the search ends undecided,
        // with SolveResult::cancelled set. May be set from another thread.
        const std::atomic<bool>* cancel = nullptr;
    };

    KlondikeSolver();
    ~KlondikeSolver();
    KlondikeSolver(const KlondikeSolver&) = delete;
    KlondikeSolver& operator=(const KlondikeSolver&) = delete;

    // Solves from `table`. Deterministic: the same table and options give the same result.
    // Throws std::invalid_argument when the table is not well formed (Table::Problem) or holds
    // what the search cannot (a column of more than six face-down or nineteen cards, more than
    // 32 cards in stock and waste).
    SolveResult Solve(const Table& table, const Options& options);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace VantorGame::Solver
