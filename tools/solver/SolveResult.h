// SolveResult: what one solver run found — a winning line, a proof that none exists, or neither
// within its budget — with the effort it took.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/solver/GameMove.h"

namespace VantorGame::Solver {

struct SolveResult {
    enum class Verdict { won = 0, lost = 1, undecided = 2 };

    Verdict verdict = Verdict::undecided;
    std::vector<GameMove> moves;  // the winning line (verdict won), every draw and turn-over included
    uint64_t positions = 0;       // distinct positions stored in the transposition table
    uint32_t maxDepth = 0;        // deepest search line, in solver moves
    double seconds = 0;
    bool cancelled = false;  // the search was stopped by its cancel flag (verdict undecided)
};

}  // namespace VantorGame::Solver
