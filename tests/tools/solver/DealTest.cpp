// Deal lines and the seeded generator behind the deal lists.
#include <gtest/gtest.h>

#include <set>

#include "tools/solver/Card.h"
#include "tools/solver/Deal.h"
#include "tools/solver/DealRandom.h"

namespace VantorGame::Solver {
namespace {

// The sample line the game keeps for debugging.
constexpr const char* SAMPLE =
    "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
    "|1-12 2-5 2-3 1-7 0-5 3-13 0-4";

TEST(Deal, ReadsTheSampleLineAsTheGameDoes) {
    const auto deal = Deal::Parse(SAMPLE);
    ASSERT_TRUE(deal.has_value());
    EXPECT_EQ(deal->columns[0], std::vector<int>{Card::Make(3, 2)});  // two of diamonds
    // The last column from the bottom: QH 5C 3C 7H 5S KD 4S.
    std::vector<std::string> names;
    for (int card : deal->columns[6]) names.push_back(Card::Name(card));
    EXPECT_EQ(names, (std::vector<std::string>{"QH", "5C", "3C", "7H", "5S", "KD", "4S"}));
    EXPECT_TRUE(deal->stock.empty());
    EXPECT_EQ(deal->ToLine(false), SAMPLE);
}

TEST(Deal, WritesAndReadsTheStockAsAnEighthGroup) {
    DealRandom random(5);
    const Deal deal = Deal::Random(random);
    const std::string line = deal.ToLine(true);
    const auto back = Deal::Parse(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->columns, deal.columns);
    EXPECT_EQ(back->stock, deal.stock);
    EXPECT_EQ(back->ToLine(true), line);
}

TEST(Deal, RefusesLinesThatAreNotDeals) {
    const std::vector<std::string> bad = {
        "3-2 |0-11 2-7",                                // fewer than seven groups
        "4-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0-7",            // suit 4
        "0-14 |0-2 |0-3 |0-4 |0-5 |0-6 |0-7",           // rank 14
        "0-1 |0-1 |0-3 |0-4 |0-5 |0-6 |0-7",            // a card twice
        "0-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0-7 |1-1 |1-2",  // nine groups
        "0-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0x7",            // not a token
    };
    for (const auto& line : bad) EXPECT_FALSE(Deal::Parse(line).has_value()) << line;
}

TEST(Deal, RandomDealsUseEveryCardOnceInTheStandardLayout) {
    DealRandom random(11);
    for (int n = 0; n < 20; ++n) {
        const Deal deal = Deal::Random(random);
        std::set<int> cards(deal.stock.begin(), deal.stock.end());
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(deal.columns[c].size(), static_cast<size_t>(c + 1));
            cards.insert(deal.columns[c].begin(), deal.columns[c].end());
        }
        EXPECT_EQ(deal.stock.size(), 24u);
        EXPECT_EQ(cards.size(), 52u);
    }
}

// The lists are regenerated from a seed; these numbers pin the generator so that the same seed
// gives the same lists on any machine and after any change elsewhere.
TEST(DealRandom, GivesTheSameNumbersEverywhere) {
    DealRandom r(1);
    EXPECT_EQ(r.Next(), 12966619160104079557ull);
    EXPECT_EQ(r.Next(), 9600361134598540522ull);
    EXPECT_EQ(r.Next(), 10590380919521690900ull);
    DealRandom b(7);
    EXPECT_EQ(b.Below(52), 36u);
    EXPECT_EQ(b.Below(52), 14u);
    EXPECT_EQ(b.Below(1000000007u), 839627467u);
    EXPECT_EQ(DealRandom::Mix(1, 2, 3), 17252716691416463602ull);
}

}  // namespace
}  // namespace VantorGame::Solver
