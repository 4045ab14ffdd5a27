// Seeded random taps and drags on the table's test scene, some faster than the card flights; once
// everything has settled the table must be whole, legal and at rest, with no error logged.
//
// CI runs one short seed. By hand, for a long run:
//   FH_SOAK_SEED=<n or "random"> FH_SOAK_INPUTS=3000 FH_SOAK_RUNS=5 build/tests/e2e/e2e_tests --gtest_filter='Soak*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The test scene's pile places, in layout units from the canvas's top-left corner (720 x 1280):
// the top row (foundations 0-3, spare, waste, stock) and the seven columns below it.
constexpr float kColumnX[7] = {51.43f, 154.29f, 257.14f, 360.0f, 462.86f, 565.71f, 668.57f};
constexpr float kTopRowY = 92;
constexpr float kColumnTopY = 262;
constexpr float kCardHalfWidth = 48;
constexpr float kCardHalfHeight = 67;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    if (std::string(v) == "random") return static_cast<long>(std::random_device{}() & 0x7fffffff);
    return std::strtol(v, nullptr, 10);
}

// A script of random input: taps and drags on and between the piles, now and then anywhere, with
// pauses from none to longer than a flight (0.2 s) and drags from a blink to half a second.
std::string MakeScript(uint32_t seed, int inputs) {
    std::mt19937 rng(seed);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return real(0, 1) < p; };
    auto point = [&]() -> std::pair<float, float> {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        if (kind == 0) return {real(0, 720), real(0, 1280)};  // anywhere
        if (kind <= 3) {                                      // the top row: foundations, waste, stock
            const int place = std::uniform_int_distribution<int>(0, 6)(rng);
            const float x = place == 5 ? real(kColumnX[5] - 70, kColumnX[5]) : kColumnX[place];
            return {x + real(-kCardHalfWidth, kCardHalfWidth) * 0.8f,
                    kTopRowY + real(-kCardHalfHeight, kCardHalfHeight)};
        }
        const int column = std::uniform_int_distribution<int>(0, 6)(rng);
        return {kColumnX[column] + real(-kCardHalfWidth, kCardHalfWidth) * 0.8f,
                kColumnTopY - kCardHalfHeight + real(0, 420)};
    };
    std::ostringstream out;
    out << "# soak seed " << seed << "\nwait 0.3\n";
    out.setf(std::ios::fixed);
    out.precision(2);
    // Often the next input goes where the last one did (a second tap, a drag of the card just
    // tapped or dropped), which is where taps, drags and flights meet.
    std::pair<float, float> lastStart{360, 640}, lastEnd{360, 640};
    auto start = [&]() -> std::pair<float, float> {
        const float r = real(0, 1);
        if (r < 0.3f) return {lastStart.first + real(-4, 4), lastStart.second + real(-4, 4)};
        if (r < 0.4f) return lastEnd;
        return point();
    };
    for (int i = 0; i < inputs; ++i) {
        const auto [x1, y1] = start();
        lastStart = lastEnd = {x1, y1};
        if (chance(0.55f)) {
            out << "tap " << x1 << ' ' << y1 << '\n';
        } else {
            const auto [x2, y2] = point();
            lastEnd = {x2, y2};
            out << "drag " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << ' ' << real(0.02f, 0.5f) << '\n';
        }
        if (!chance(0.3f)) out << "wait " << real(0.01f, 0.4f) << '\n';
    }
    out << "wait 2\nquit\n";
    return out.str();
}

bool IsRed(int suit) { return suit < 2; }

// The table as the program logged it at exit (pile index -> its line), and the faults seen in the log.
struct ExitTable {
    std::map<int, json> piles;
    std::vector<std::string> faults;
};

ExitTable ReadExitTable(const std::string& log) {
    ExitTable out;
    const std::string marker = "fernhollow: table at exit ";
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] [error] ") != std::string::npos || line.find("] [critical] ") != std::string::npos)
            out.faults.push_back("logged: " + line);
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        const json j = json::parse(line.substr(at + marker.size()), nullptr, false);
        if (j.is_discarded())
            out.faults.push_back("unreadable table line: " + line);
        else
            out.piles[j["pile"]["anchorIndex"].get<int>()] = j;
    }
    return out;
}

// What is wrong with the table, or nothing.
std::vector<std::string> TableFaults(const ExitTable& table) {
    std::vector<std::string> faults = table.faults;
    const std::map<int, json>& piles = table.piles;
    if (piles.size() != 14) {
        faults.push_back("the table was logged for " + std::to_string(piles.size()) + " piles, not 14");
        return faults;
    }
    std::set<std::pair<int, int>> seen;
    for (const auto& [index, j] : piles) {
        const json& cards = j["pile"]["cards"];
        const std::string where = "pile " + std::to_string(index) + ": ";
        for (size_t i = 0; i < cards.size(); ++i) {
            const json& c = cards[i];
            const int suit = c["suit"], rank = c["rank"];
            const bool up = c["flip"];
            const std::string name = "suit " + std::to_string(suit) + " rank " + std::to_string(rank);
            if (!seen.insert({suit, rank}).second) faults.push_back(where + name + " lies on the table twice");
            const json& lying = j["lying"][i];
            if (lying["state"] != 0) faults.push_back(where + name + " is not idle: " + lying.dump());
            if (lying["off"].get<double>() > 0.01)
                faults.push_back(where + name + " is off its place: " + lying.dump());
            if (index <= 3 && (!up || suit != cards[0]["suit"] || rank != static_cast<int>(i) + 1))
                faults.push_back(where + "the foundation is not one suit from the ace up");
            if (index == 5 && !up) faults.push_back(where + name + " lies face down on the waste");
            if (index == 6 && up) faults.push_back(where + name + " lies face up in the stock");
            if (index >= 7 && i > 0) {
                const json& below = cards[i - 1];
                if (!up && below["flip"]) faults.push_back(where + name + " lies face down on a face-up card");
                if (up && below["flip"] &&
                    (rank != below["rank"].get<int>() - 1 || IsRed(suit) == IsRed(below["suit"].get<int>())))
                    faults.push_back(where + name + " does not build down in alternating colours");
            }
        }
        if (index == 4 && !cards.empty()) faults.push_back(where + "the spare pile holds cards");
        if (index >= 7 && !cards.empty() && !cards.back()["flip"])
            faults.push_back(where + "the column's top card lies face down");
    }
    if (seen.size() != 52) faults.push_back(std::to_string(seen.size()) + " different cards on the table, not 52");
    return faults;
}

TEST(SoakTest, RandomTapsAndDragsLeaveAWholeLegalTableAtRest) {
    const long firstSeed = EnvNumber("FH_SOAK_SEED", 20261224);
    const int inputs = static_cast<int>(EnvNumber("FH_SOAK_INPUTS", 150));
    const int runs = static_cast<int>(EnvNumber("FH_SOAK_RUNS", 1));
    int failed = 0;
    double seconds = 0;
    for (int run = 0; run < runs; ++run) {
        const auto seed = static_cast<uint32_t>(firstSeed + run);
        SCOPED_TRACE("soak seed " + std::to_string(seed) + " with " + std::to_string(inputs) +
                     " inputs (FH_SOAK_SEED=" + std::to_string(seed) + " FH_SOAK_INPUTS=" + std::to_string(inputs) +
                     " repeats it)");
        const fs::path dir = ProgramRun::NewFolder("soak-" + std::to_string(seed));
        std::ofstream(dir / "soak.txt") << MakeScript(seed, inputs);
        const auto start = std::chrono::steady_clock::now();
        const ProgramRun result =
            ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info",
                                    "--scene", "Prefabs/TableTest", "--script", (dir / "soak.txt").string()});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(result.exitCode, 0);
        const ExitTable table = ReadExitTable(result.log);
        size_t collected = 0;
        for (const auto& [index, j] : table.piles)
            if (index <= 3) collected += j["pile"]["cards"].size();
        std::cout << "soak seed " << seed << ": " << collected << " cards on the foundations at the end\n";
        const std::vector<std::string> faults = TableFaults(table);
        for (const std::string& f : faults) ADD_FAILURE() << f;
        if (result.exitCode != 0 || !faults.empty()) {
            ++failed;
            std::cout << "soak seed " << seed << " failed; its script and log are kept in " << dir << '\n';
            std::ofstream(dir / "log.txt") << result.log;
        } else {
            fs::remove_all(dir);
        }
    }
    std::cout << "soak: " << runs << " run(s) of " << inputs << " inputs from seed " << firstSeed << ", " << failed
              << " failed, " << seconds << " s\n";
}

}  // namespace
}  // namespace e2e
