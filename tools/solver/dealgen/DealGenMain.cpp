// dealgen: temporary driver.
#include <cstdio>
#include <cstdlib>

#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

using namespace VantorGame::Solver;

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 100;
    const int draw = argc > 2 ? std::atoi(argv[2]) : 1;
    const unsigned long long budget = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 2000000ull;
    KlondikeSolver solver;
    int won = 0, lost = 0, und = 0;
    double total = 0;
    unsigned long long pos = 0;
    const int first = argc > 4 ? std::atoi(argv[4]) : 0;
    for (int i = first; i < first + n; ++i) {
        DealRandom rng(DealRandom::Mix(1, 99, static_cast<uint64_t>(i)));
        Deal deal = Deal::Random(rng);
        KlondikeSolver::Options o;
        o.drawCount = draw;
        o.budget = budget;
        auto r = solver.Solve(deal.ToTable(), o);
        total += r.seconds;
        pos += r.positions;
        if (r.verdict == SolveResult::Verdict::won) ++won;
        else if (r.verdict == SolveResult::Verdict::lost) ++lost;
        else ++und;
        std::printf("%d %d %llu %.3f depth %u moves %zu\n", i, static_cast<int>(r.verdict),
                    static_cast<unsigned long long>(r.positions), r.seconds, r.maxDepth, r.moves.size());
    }
    std::printf("won %d lost %d undecided %d  %.1fs  %.2f Mpos/s\n", won, lost, und, total,
                static_cast<double>(pos) / total / 1e6);
}
