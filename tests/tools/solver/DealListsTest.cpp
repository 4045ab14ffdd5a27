// The shipped deal lists: well formed, in their ranges, graded as the deal choice expects, and
// honest — a sample of the winning and daily deals is won in both modes with its stock order.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/tools/solver/PlainTable.h"
#include "tests/tools/solver/SolverSamples.h"
#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame::Solver {
namespace {

struct Item {
    int id = 0;
    std::string data;
    double lv = 0;
};

// Reads one list into items, in the order the JSON library iterates its keys. Problems are
// recorded as non-fatal expectations, so a file that doesn't parse gives an empty list as well as
// a failure.
std::vector<Item> Load(const std::string& name) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/assets/Levels/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object
    // and so is caught below.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<Item> items;
    EXPECT_TRUE(json.is_object()) << name;
    if (!json.is_object()) return items;
    for (const auto& [key, value] : json.items()) {
        EXPECT_TRUE(value.is_object() && value["id"].is_number_integer() && value["data"].is_string() &&
                    value["lv"].is_number())
            << name << " " << key;
        // value() works on objects only, so any other entry, already reported above, is left out.
        if (!value.is_object()) continue;
        items.push_back({value.value("id", 0), value.value("data", ""), value.value("lv", 0.0)});
    }
    return items;
}

// Checks a deal line as the game reads it, with plain string handling; empty when it is fine.
std::string LineProblem(const std::string& line, bool withStock) {
    std::vector<std::string> groups;
    std::string group;
    std::istringstream in(line);
    while (std::getline(in, group, '|')) groups.push_back(group);
    // Seven groups are the table piles, and an eighth holds the stock.
    if (groups.size() != (withStock ? 8u : 7u)) return "has " + std::to_string(groups.size()) + " groups";
    std::set<std::pair<int, int>> cards;
    for (size_t g = 0; g < groups.size(); ++g) {
        std::istringstream words(groups[g]);
        std::string token;
        size_t n = 0;
        while (words >> token) {
            int suit = -1;
            int rank = -1;
            char dash = 0;
            std::istringstream t(token);
            // Reaching the end of the token proves nothing follows the rank: "0-13" passes, while
            // "0-13x" stops at the x and is refused.
            if (!(t >> suit >> dash >> rank) || dash != '-' || !t.eof() || suit < 0 || suit > 3 || rank < 1 ||
                rank > 13)
                return "bad token " + token;
            // Uniqueness spans all groups, not just one. With the group sizes below, a line with
            // stock holds 28 + 24 = 52 different cards, which is the whole deck.
            if (!cards.insert({suit, rank}).second) return "repeats " + token;
            ++n;
        }
        // Pile g holds g + 1 cards, so the piles take 1 to 7 cards; group 7 is the stock with 24.
        const size_t expected = g < 7 ? g + 1 : 24;
        if (n != expected) return "group " + std::to_string(g) + " has " + std::to_string(n) + " cards";
    }
    return {};
}

// One list and what it must hold: ids run from firstId to firstId + count - 1, and withStock tells
// whether lines carry the eighth group.
struct ListCase {
    const char* file;
    int firstId;
    int count;
    bool withStock;
};

class DealList : public ::testing::TestWithParam<ListCase> {};

// The exact size, no repeats and the range together prove that no id is missing: 366 different ids
// within 10000 to 10365 must be all of them.
TEST_P(DealList, HasEveryIdentifierOnceAndWellFormedLines) {
    const ListCase& c = GetParam();
    const auto items = Load(c.file);
    ASSERT_EQ(items.size(), static_cast<size_t>(c.count));
    std::set<int> ids;
    for (const Item& item : items) {
        EXPECT_TRUE(ids.insert(item.id).second) << "repeated id " << item.id;
        EXPECT_GE(item.id, c.firstId);
        EXPECT_LT(item.id, c.firstId + c.count);
        EXPECT_EQ(LineProblem(item.data, c.withStock), "") << c.file << " id " << item.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DealList,
                         ::testing::Values(ListCase{"winningLevel.json", 1, 3000, true},
                                           ListCase{"dailyLevel.json", 10000, 366, true},
                                           ListCase{"RandomLevel.json", 20000, 3000, false}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so the extension is cut off:
                             // "dailyLevel.json" becomes "dailyLevel".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// Levels are compared as exact doubles, which works for 1.1 because the JSON text and the literal
// round to the same value.
TEST(DealLists, WinningDealsFillEveryLevelTheChoiceUses) {
    std::map<double, int> perLevel;
    std::map<int, double> levelOf;
    for (const Item& item : Load("winningLevel.json")) {
        ++perLevel[item.lv];
        levelOf[item.id] = item.lv;
    }
    for (double lv : {0.0, 1.0, 1.1, 2.0, 3.0, 4.0}) EXPECT_GT(perLevel[lv], 0) << "level " << lv;
    // The loop above has looked up all six expected levels, so a larger map means that the list
    // contains a level outside them.
    EXPECT_EQ(perLevel.size(), 6u);
    // These fixed ids must stay at level 0, so regenerating the list has to keep easy deals in
    // these places.
    for (int id : {2014, 386, 2702, 621, 1426, 2114, 1009, 1482, 2007, 2661, 411, 469, 216, 1747, 1595}) {
        ASSERT_TRUE(levelOf.count(id)) << id;
        EXPECT_EQ(levelOf[id], 0.0) << "beginners' deal " << id;
    }
}

TEST(DealLists, EveryWeekOfDailyDealsHasEasyAndHardDays) {
    std::map<int, double> levelOf;
    for (const Item& item : Load("dailyLevel.json")) levelOf[item.id] = item.lv;
    // The window slides by one day, so any seven consecutive ids count as a week, whichever day it
    // starts on. The last window starts at 10359 and ends at 10365. Ids are taken to be complete,
    // which the DealList test checks.
    for (int first = 10000; first + 7 <= 10366; ++first) {
        double easiest = 99;
        double hardest = -1;
        for (int id = first; id < first + 7; ++id) {
            easiest = std::min(easiest, levelOf[id]);
            hardest = std::max(hardest, levelOf[id]);
        }
        EXPECT_LE(easiest, 1.1) << "week from " << first;
        EXPECT_GE(hardest, 3.0) << "week from " << first;
    }
}

// Solves each sampled deal, then replays the solver's moves on a separate table, so a win counts
// only if the moves really play out.
TEST(DealLists, SampledWinningAndDailyDealsAreWonInBothModesWithTheirStock) {
    // The sample: every n-th entry of each list, in slow builds only easy ones. The budget is
    // well above the generator's, so that the lists need making again only when the solver
    // changes much.
    const size_t every = Testing::SLOW_BUILD ? 200 : 60;
    KlondikeSolver solver;
    for (const char* file : {"winningLevel.json", "dailyLevel.json"}) {
        const auto items = Load(file);
        // A step of 60 takes 50 of the 3000 winning deals and 7 of the 366 daily ones, at
        // positions 0, 60 and so on up to 360.
        for (size_t i = 0; i < items.size(); i += every) {
            if (Testing::SLOW_BUILD && items[i].lv > 1) continue;
            const auto deal = Deal::Parse(items[i].data);
            ASSERT_TRUE(deal.has_value()) << file << " id " << items[i].id;
            for (int draw : {1, 3}) {
                const SolveResult r = solver.Solve(deal->ToTable(), {draw, 2'000'000});
                // Anything but a won verdict fails, including a search that ends without an answer
                // within its budget.
                ASSERT_EQ(r.verdict, SolveResult::Verdict::won) << file << " id " << items[i].id << " draw " << draw;
                // The replay table is built from the raw line, not from the parsed deal, and with
                // the same draw count, since moves found for one mode need not be legal in the
                // other.
                Testing::PlainTable table(items[i].data, draw);
                for (const GameMove& m : r.moves) ASSERT_TRUE(table.Play(m)) << table.Error();
                EXPECT_TRUE(table.IsWon());
            }
        }
    }
}

}  // namespace
}  // namespace VantorGame::Solver
