// dealgen: writes assets/Levels/winningLevel.json, dailyLevel.json and RandomLevel.json.
//
//   dealgen --seed 1 --out assets/Levels [--threads N] [--budget N]
//   dealgen --seed 1 --measure N     (prints what the first N winning candidates measure)
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/solver/DealGenerator.h"
#include "tools/solver/DealListWriter.h"
#include "tools/solver/KlondikeSolver.h"

using namespace VantorGame::Solver;

// Runs in one of two modes. With --measure above 0 it prints one CSV row per candidate and leaves
// without writing files; otherwise it generates the three lists, writes them and prints a summary.
// A list that can't be written ends the run with exit code 1.
int main(int argc, char** argv) {
    CLI::App app{"Makes the game's deal lists with the Klondike solver."};
    DealGenerator::Settings settings;
    std::string out = "assets/Levels";
    int measure = 0;
    app.add_option("--seed", settings.seed, "seed of every list");
    app.add_option("--out", out, "folder for the three lists");
    app.add_option("--threads", settings.threads, "worker threads (0: one per processor)");
    app.add_option("--budget", settings.budget, "positions per solve");
    app.add_option("--measure", measure, "only print the measures of the first N winning candidates");
    // Returns from main here on --help or a bad option, so the generator below is built only from
    // fully parsed settings.
    CLI11_PARSE(app, argc, argv);

    const DealGenerator generator(settings);
    if (measure > 0) {
        KlondikeSolver solver;
        std::printf("index,tap1,tap3,verdict1,verdict3,positions1,positions3,length1,length3,difficulty\n");
        for (int i = 0; i < measure; ++i) {
            // Candidates are numbered from 0, and one solver serves them all. In each pair below,
            // index 0 fills the columns ending in 1 and index 1 those ending in 3.
            const auto m = generator.Evaluate(generator.CandidateDeal(1, static_cast<uint64_t>(i)), true, solver);
            std::printf("%d,%d,%d,%d,%d,%llu,%llu,%d,%d,%.3f\n", i, m.tapWon[0], m.tapWon[1], m.verdict[0],
                        m.verdict[1], static_cast<unsigned long long>(m.positions[0]),
                        static_cast<unsigned long long>(m.positions[1]), m.length[0], m.length[1], m.Difficulty());
        }
        return 0;
    }

    // Progress goes to stderr, which leaves stdout to the summary.
    const auto lists = generator.Generate([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // The entries are references into lists, so lists must outlive this array.
    const struct {
        const char* name;
        const std::vector<DealGenerator::Entry>& entries;
    } files[] = {
        {"winningLevel.json", lists.winning}, {"dailyLevel.json", lists.daily}, {"RandomLevel.json", lists.random}};
    for (const auto& f : files) {
        std::string error;
        // With the default folder the first path is assets/Levels/winningLevel.json. A failure
        // stops the loop, and lists written before it are not removed.
        if (!DealListWriter::Write(out + "/" + f.name, DealListWriter::ToJson(f.entries), error)) {
            std::fprintf(stderr, "dealgen: %s\n", error.c_str());
            return 1;
        }
    }
    const auto& fig = lists.figures;
    // The thread count comes from the run's figures, because the option itself may be 0.
    std::printf("seed %llu, %d threads, budget %llu: %.1f s\n", static_cast<unsigned long long>(settings.seed),
                fig.threads, static_cast<unsigned long long>(settings.budget), fig.seconds);
    std::printf("candidates: %d winning, %d daily; solves %d: won %d, lost %d, undecided %d\n", fig.winningCandidates,
                fig.dailyCandidates, fig.solves, fig.won, fig.lost, fig.undecided);
    // Labels take 12 characters and each number 6, so both per-level rows must follow the order of
    // this heading.
    std::printf("level            0     1   1.1     2     3     4\n");
    std::printf("winning     ");
    for (int n : fig.winningPerLevel) std::printf("%6d", n);
    std::printf("\ndaily       ");
    for (int n : fig.dailyPerLevel) std::printf("%6d", n);
    std::printf("\ndifficulty from (1.1, 2, 3, 4):");
    for (double t : fig.thresholds) std::printf(" %.2f", t);
    std::printf("\n");
    return 0;
}
