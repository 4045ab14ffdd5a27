// Deal lines: card tokens, column groups, the stock group of proven deals, the sample deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/CardDebug.h"
#include "game/CardSolvableRound.h"

namespace VantorGame {
namespace {

using Suit = CardBase::Suit;
using Round = CardSolvableRound;

// Every card of the deck as a line token, in an order that starts with the sample's tableau.
std::string FullDeckLine() {
    // Columns of the sample line, then its 24 remaining cards as the stock group.
    std::string line = CardDebug::debugData;
    // The sample is parsed back to learn which cards its columns already hold; the rest can then
    // be listed without naming them here.
    const Round sample = CardDebug::GetDebugCards();
    std::vector<bool> used(52);
    // A card's index is suit times 13 plus rank minus 1: the two of diamonds (suit 0) is 1, the
    // four of spades (suit 2) is 29.
    for (const auto& column : sample.cardList)
        for (const auto& c : column) used[static_cast<size_t>(static_cast<int>(c.suit) * 13 + c.rank - 1)] = true;
    // Line codes: 0 spades, 1 hearts, 2 clubs, 3 diamonds.
    const int codeOf[4] = {3, 1, 0, 2};  // by the table's suit number
    // The sample has seven groups, so this separator opens the eighth, the stock.
    line += " |";
    // Counting down puts the highest free index first. Index 51 gives suit 3 and rank 13, and
    // codeOf turns suit 3 into code 2, so the token is "2-13".
    for (int i = 51; i >= 0; --i)
        if (!used[static_cast<size_t>(i)])
            line += " " + std::to_string(codeOf[i / 13]) + "-" + std::to_string(i % 13 + 1);
    return line;
}

TEST(CardSolvableItem, TokensAreReadAsSuitCodeAndRank) {
    struct Case {
        const char* token;
        bool ok;
        Suit suit;
        int rank;
    };
    // The suit code and the rank are not treated alike: the unknown code 7 is read as diamonds,
    // while a rank outside 1 to 13 makes the token fail. Signs, missing parts, extra parts and
    // numbers too large for an int fail as well.
    const std::vector<Case> cases = {
        {"3-12", true, Suit::Diamonds, 12},
        {"0-1", true, Suit::Spades, 1},
        {"1-13", true, Suit::Hearts, 13},
        {"2-5", true, Suit::Clubs, 5},
        {"7-5", true, Suit::Diamonds, 5},
        {"x-1", false},
        {"1-", false},
        {"-1", false},
        {"1-14", false},
        {"1-0", false},
        {"12", false},
        {"1-2-3", false},
        {"+1-2", false},
        {"99999999999-2", false},
    };
    for (const Case& c : cases) {
        // The item starts as a card that no valid token here names, so the checks can tell a
        // written result from an untouched one. A failed parse must leave it as it was.
        CardSolvableItem item(Suit::Hearts, 7);
        EXPECT_EQ(CardSolvableItem::TryParse(c.token, item), c.ok) << c.token;
        if (c.ok)
            EXPECT_EQ(item, CardSolvableItem(c.suit, c.rank)) << c.token;
        else
            EXPECT_EQ(item, CardSolvableItem(Suit::Hearts, 7)) << c.token;
    }
}

TEST(CardSolvableRound, TheSampleDealFillsSevenColumnsBottomFirst) {
    const Round r = CardDebug::GetDebugCards();
    EXPECT_EQ(r.roundId, "n0");
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.roundType, Round::RoundType::normal);
    ASSERT_EQ(r.cardList.size(), 7u);
    // Column i holds i + 1 cards, 28 in all, which leaves 24 for the stock.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(r.cardList[i].size(), i + 1);
    EXPECT_EQ(r.cardList[0], (std::vector<CardSolvableItem>{{Suit::Diamonds, 2}}));
    EXPECT_EQ(r.cardList[6], (std::vector<CardSolvableItem>{{Suit::Hearts, 12},
                                                            {Suit::Clubs, 5},
                                                            {Suit::Clubs, 3},
                                                            {Suit::Hearts, 7},
                                                            {Suit::Spades, 5},
                                                            {Suit::Diamonds, 13},
                                                            {Suit::Spades, 4}}));
    EXPECT_FALSE(r.HasStockOrder());
    // The conversion keeps columns and order, turns the suit into its number and leaves the card
    // face down. Card 5 of the last column is the king of diamonds listed above.
    const DealRound deal = r.ToDealRound();
    ASSERT_EQ(deal.cardList.size(), 7u);
    EXPECT_EQ(deal.cardList[6][5].suit, static_cast<int>(Suit::Diamonds));
    EXPECT_EQ(deal.cardList[6][5].rank, 13);
    EXPECT_FALSE(deal.cardList[6][5].flip);
}

// The round's text identifier is a letter for its type followed by the number: d for daily, r for
// Random, n for normal.
TEST(CardSolvableRound, IdentifiersCarryTheirKindsLetter) {
    EXPECT_EQ(Round("3-2", 10123, Round::RoundType::daily).roundId, "d10123");
    EXPECT_EQ(Round("3-2", 20007, Round::RoundType::Random).roundId, "r20007");
    EXPECT_EQ(Round("3-2", 1234, Round::RoundType::normal).roundId, "n1234");
}

TEST(CardSolvableRound, EmptyGroupsAndBadTokensLeaveGapsNotCrashes) {
    engine::Log::CaptureStart();
    // Split at the bars this is exactly seven groups. Repeated spaces are skipped, a blank group
    // and an empty one both give an empty column, and a bad token is dropped while its neighbours
    // stay: "2-6 zz 2-12" gives two cards.
    const Round r(" 3-2  0-11 | |2-6 zz 2-12|0-99 0-10||1-4|0-8", 5, Round::RoundType::normal);
    const std::string log = engine::Log::CaptureStop();
    ASSERT_EQ(r.cardList.size(), 7u);
    EXPECT_EQ(r.cardList[0], (std::vector<CardSolvableItem>{{Suit::Diamonds, 2}, {Suit::Spades, 11}}));
    EXPECT_TRUE(r.cardList[1].empty());
    EXPECT_EQ(r.cardList[2], (std::vector<CardSolvableItem>{{Suit::Clubs, 6}, {Suit::Clubs, 12}}));
    EXPECT_EQ(r.cardList[3], (std::vector<CardSolvableItem>{{Suit::Spades, 10}}));
    EXPECT_TRUE(r.cardList[4].empty());
    EXPECT_NE(log.find("\"zz\" is not a card"), std::string::npos);
    EXPECT_NE(log.find("\"0-99\" is not a card"), std::string::npos);

    // Fewer than seven groups: the missing columns are empty.
    const Round shortLine("3-2 |0-11", 6, Round::RoundType::normal);
    ASSERT_EQ(shortLine.cardList.size(), 7u);
    EXPECT_TRUE(shortLine.cardList[6].empty());
}

TEST(CardSolvableRound, AnEighthGroupFixesTheStockWhenItCompletesTheDeck) {
    const std::string line = FullDeckLine();
    const Round r(line, 17, Round::RoundType::normal);
    ASSERT_EQ(r.cardList.size(), 7u);
    // The columns take 28 of the 52 cards, so a complete stock has 24.
    ASSERT_EQ(r.stockOrder.size(), 24u);
    // The next card to turn is the first of the group: the highest card left, the king of clubs.
    EXPECT_EQ(r.stockOrder.front(), CardSolvableItem(Suit::Clubs, 13));
    // The last column still ends with its own card, so nothing of the eighth group ran over into
    // it.
    EXPECT_EQ(r.cardList[6].back(), CardSolvableItem(Suit::Spades, 4));

    // A trailing separator is no stock; a stock that does not complete the deck is dropped.
    EXPECT_FALSE(Round(std::string(CardDebug::debugData) + "|", 1, Round::RoundType::daily).HasStockOrder());
    struct Case {
        const char* name;
        std::string line;
    };
    // Cutting at the last space removes one token. The three lines hold 51, 53 and 52 cards; the
    // last has the right number but "3-2" twice and another card missing, so counting alone would
    // not catch it.
    const std::vector<Case> bad = {
        {"one card short", line.substr(0, line.rfind(' '))},
        {"a tableau card repeated", line + " 3-2"},
        {"a card repeated in place of another", line.substr(0, line.rfind(' ')) + " 3-2"},
    };
    for (const Case& c : bad) {
        engine::Log::CaptureStart();
        const Round broken(c.line, 3, Round::RoundType::daily);
        const std::string log = engine::Log::CaptureStop();
        EXPECT_FALSE(broken.HasStockOrder()) << c.name;
        // Only the stock is dropped; the seven columns of the same line stay usable.
        EXPECT_EQ(broken.cardList.size(), 7u) << c.name;
        EXPECT_NE(log.find("does not complete the deck"), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace VantorGame
