// The background verdict: answers for the table as it is, searches cancelled by a newer
// question, stale answers dropped; and the piles turned into the solver's table.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/TableSnapshot.h"
#include "game/WinnableWatch.h"
#include "tests/tools/solver/SolverSamples.h"
#include "tests/tools/solver/TableFixture.h"

namespace VantorGame {
namespace {

using Solver::Testing::Endgame;
using Verdict = WinnableWatch::Verdict;

// The king of hearts goes home, turning the queen of spades; three moves win.
Solver::Table WonTable() { return Endgame({11, 12, 13, 13}, {{"QS", "KH"}, {"", "KS"}}); }
// Each king lies on the card its suit needs next and no column can come free.
Solver::Table LostTable() {
    return Endgame(
        {9, 9, 9, 11},
        {{"10S", "KS"}, {"10H", "KH"}, {"10C", "KC"}, {"QD", "KD"}, {"QS", "JS"}, {"QH", "JH"}, {"QC", "JC"}});
}
// Undecided at 300,000 positions: a search of it runs until it is stopped.
Solver::Table HardTable() { return Solver::Testing::SampleDeal(Solver::Testing::HARD_SAMPLE).ToTable(); }

template <class Pred>
bool WaitFor(Pred pred) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

WinnableWatch::Answer NextAnswer(WinnableWatch& watch) {
    std::optional<WinnableWatch::Answer> a;
    EXPECT_TRUE(WaitFor([&] { return (a = watch.Poll()).has_value(); }));
    return a.value_or(WinnableWatch::Answer{});
}

TEST(WinnableWatch, AnswersEachQuestionOnceWithItsGeneration) {
    WinnableWatch watch(50'000);
    const uint64_t won = watch.Ask(WonTable(), 1);
    const WinnableWatch::Answer a = NextAnswer(watch);
    EXPECT_EQ(a.generation, won);
    EXPECT_EQ(a.verdict, Verdict::won);
    EXPECT_EQ(a.line.size(), 3u);
    EXPECT_FALSE(watch.Poll().has_value());

    const uint64_t lost = watch.Ask(LostTable(), 3);
    const WinnableWatch::Answer b = NextAnswer(watch);
    EXPECT_EQ(b.generation, lost);
    EXPECT_EQ(b.verdict, Verdict::lost);

    // A table the solver cannot search is undecided at once.
    const uint64_t none = watch.Ask(std::nullopt, 1);
    const auto c = watch.Poll();
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->generation, none);
    EXPECT_EQ(c->verdict, Verdict::undecided);
}

TEST(WinnableWatch, ANewQuestionCancelsTheSearchStillRunning) {
    WinnableWatch watch(1'000'000'000);
    const uint64_t hard = watch.Ask(HardTable(), 1);
    ASSERT_TRUE(WaitFor([&] { return watch.Searching() == hard; }));
    const uint64_t won = watch.Ask(WonTable(), 1);
    const WinnableWatch::Answer a = NextAnswer(watch);
    EXPECT_EQ(a.generation, won);
    EXPECT_EQ(a.verdict, Verdict::won);
    EXPECT_EQ(watch.CancelledSearches(), 1u);

    // Forgetting (a new deal) stops a search too, and nothing is answered for it.
    const uint64_t again = watch.Ask(HardTable(), 3);
    ASSERT_TRUE(WaitFor([&] { return watch.Searching() == again; }));
    watch.Forget();
    ASSERT_TRUE(WaitFor([&] { return !watch.Busy(); }));
    EXPECT_EQ(watch.CancelledSearches(), 2u);
    EXPECT_FALSE(watch.Poll().has_value());
}

TEST(WinnableWatch, AnAnswerForAnOlderTableIsDropped) {
    WinnableWatch watch(50'000);
    watch.Ask(WonTable(), 1);
    ASSERT_TRUE(WaitFor([&] { return !watch.Busy(); }));  // answered, not collected
    const uint64_t lost = watch.Ask(LostTable(), 1);
    const WinnableWatch::Answer a = NextAnswer(watch);
    EXPECT_EQ(a.generation, lost);
    EXPECT_EQ(a.verdict, Verdict::lost);
    EXPECT_EQ(watch.DroppedAnswers(), 1u);
}

TEST(WinnableWatch, StopsItsSearchWhenDestroyed) {
    auto watch = std::make_unique<WinnableWatch>(1'000'000'000);
    const uint64_t hard = watch->Ask(HardTable(), 1);
    ASSERT_TRUE(WaitFor([&] { return watch->Searching() == hard; }));
    watch.reset();  // joins: would hang for minutes if the search were not stopped
}

// --- The piles as the solver's table ---

// Piles in the game's card numbering: suit 0 diamonds, 1 hearts, 2 spades, 3 clubs.
TableSnapshot SnapshotOf(const Solver::Table& t) {
    TableSnapshot s;
    for (int f = 0; f < 4; ++f)
        for (int c : t.foundations[f]) s.piles[f].push_back(TableSnapshot::GameCard(c, true));
    for (int c = 0; c < 7; ++c) {
        for (int card : t.down[c]) s.piles[7 + c].push_back(TableSnapshot::GameCard(card, false));
        for (int card : t.up[c]) s.piles[7 + c].push_back(TableSnapshot::GameCard(card, true));
    }
    for (int c : t.stock) s.piles[6].push_back(TableSnapshot::GameCard(c, false));
    for (int c : t.waste) s.piles[5].push_back(TableSnapshot::GameCard(c, true));
    return s;
}

TEST(TableSnapshot, GivesTheSolverTheSameCards) {
    // The queen of spades is the game's suit 2, the solver's 0; the king of hearts is 1 in both.
    EXPECT_EQ(TableSnapshot::SolverCard(CardData{2, 12, false}), Solver::Card::Make(0, 12));
    EXPECT_EQ(TableSnapshot::SolverCard(CardData{0, 1, true}), Solver::Card::Make(3, 1));
    EXPECT_EQ(TableSnapshot::SolverCard(CardData{3, 7, true}), Solver::Card::Make(2, 7));
    EXPECT_EQ(TableSnapshot::SolverCard(CardData{1, 13, true}), Solver::Card::Make(1, 13));
    Solver::Table t = HardTable();  // a deal: face-down cards and a stock
    t.waste = {t.stock.back()};
    t.stock.pop_back();
    const auto back = SnapshotOf(t).ToSolverTable();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->foundations, t.foundations);
    EXPECT_EQ(back->down, t.down);
    EXPECT_EQ(back->up, t.up);
    EXPECT_EQ(back->stock, t.stock);
    EXPECT_EQ(back->waste, t.waste);
}

TEST(TableSnapshot, GivesNoTableForPilesTheSolverCannotSearch) {
    struct Case {
        const char* name;
        void (*spoil)(TableSnapshot&);
    };
    const Case cases[] = {
        {"a column ending face down", [](TableSnapshot& s) { s.piles[7].back().flip = false; }},
        {"face down above face up",
         [](TableSnapshot& s) {
             s.piles[7].push_back(s.piles[6].back());
             s.piles[6].pop_back();
         }},
        {"a card twice", [](TableSnapshot& s) { s.piles[6].push_back(s.piles[6].front()); }},
        {"a card missing", [](TableSnapshot& s) { s.piles[6].pop_back(); }},
        {"a card on the spare pile",
         [](TableSnapshot& s) {
             s.piles[4].push_back(s.piles[6].back());
             s.piles[6].pop_back();
         }},
        {"a bad rank", [](TableSnapshot& s) { s.piles[8].back().rank = 14; }},
    };
    for (const Case& c : cases) {
        TableSnapshot s = SnapshotOf(HardTable());
        ASSERT_TRUE(s.ToSolverTable().has_value());
        c.spoil(s);
        EXPECT_FALSE(s.ToSolverTable().has_value()) << c.name;
    }
}

}  // namespace
}  // namespace VantorGame
