#include "engine/data/JsonRecord.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace fixture {

enum class Suit { Diamonds, Hearts, Spades, Clubs };

struct Card {
    Suit suit = Suit::Diamonds;
    int rank = 1;
    bool flip = false;
    bool operator==(const Card&) const = default;
};
FH_JSON_RECORD(Card, suit, rank, flip)

struct Pile {
    std::string name = "stock";
    std::vector<Card> cards;
    float scale = 1.0f;
    double ratio = 0.5;
    std::map<int, std::string> notes;
    std::optional<int> best;
    long long stamp = 0;
    std::vector<std::vector<int>> grid;
    bool operator==(const Pile&) const = default;
};
FH_JSON_RECORD(Pile, name, cards, scale, ratio, notes, best, stamp, grid)

struct Empty {
    bool operator==(const Empty&) const = default;
};
FH_JSON_RECORD(Empty)

}  // namespace fixture

namespace {

using engine::FromJson;
using engine::ToJson;
using fixture::Card;
using fixture::Pile;
using fixture::Suit;

TEST(JsonRecordWrite, MembersInDeclarationOrderWithoutSpaces) {
    Pile pile;
    pile.name = "waste";
    pile.cards = {{Suit::Spades, 13, true}, {Suit::Hearts, 2, false}};
    pile.scale = 2.0f;
    pile.ratio = 0.25;
    pile.notes = {{10, "ten"}, {2, "two"}};
    pile.best = 7;
    pile.stamp = 1700000000123;
    pile.grid = {{1, 2}, {}};
    EXPECT_EQ(ToJson(pile),
              R"({"name":"waste","cards":[{"suit":2,"rank":13,"flip":true},{"suit":1,"rank":2,"flip":false}],)"
              R"("scale":2.0,"ratio":0.25,"notes":{"2":"two","10":"ten"},"best":7,"stamp":1700000000123,)"
              R"("grid":[[1,2],[]]})");
    EXPECT_EQ(ToJson(Pile{}),
              R"({"name":"stock","cards":[],"scale":1.0,"ratio":0.5,"notes":{},"best":null,"stamp":0,"grid":[]})");
    EXPECT_EQ(ToJson(fixture::Empty{}), "{}");
}

TEST(JsonRecordWrite, FloatsAreShortestAndKeepTheirPoint) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{1.0f, "1.0"},
                          {0.1f, "0.1"},
                          {-3.0f, "-3.0"},
                          {2.5f, "2.5"},
                          {1e-7f, "1e-07"},
                          {16777216.0f, "16777216.0"},
                          {0.3333333f, "0.3333333"},
                          {std::numeric_limits<float>::quiet_NaN(), "null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToJson(c.value), c.text);
        if (std::isfinite(c.value)) {
            const engine::Json parsed = engine::Json::parse(ToJson(c.value));
            EXPECT_TRUE(parsed.is_number_float());
            EXPECT_EQ(FromJson<float>(ToJson(c.value)), c.value);
        }
    }
}

TEST(JsonRecordWrite, InvalidUtf8IsReplacedNotThrown) {
    Pile pile;
    pile.name = "bad \xFF byte";
    std::string text;
    ASSERT_NO_THROW(text = ToJson(pile));
    EXPECT_TRUE(FromJson<Pile>(text).has_value());
}

TEST(JsonRecordRead, RoundTripKeepsEveryMember) {
    Pile pile;
    pile.name = "tableau \"7\" \u00e9";
    pile.cards = {{Suit::Clubs, 11, true}};
    pile.scale = 0.15f;
    pile.ratio = 1.0 / 3.0;
    pile.notes = {{-1, "minus"}, {5, ""}};
    pile.best = 0;
    pile.stamp = -42;
    pile.grid = {{3}, {4, 5}};
    const auto back = FromJson<Pile>(ToJson(pile));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, pile);

    const std::vector<Card> list = {{Suit::Hearts, 1, false}, {Suit::Spades, 12, true}};
    EXPECT_EQ(FromJson<std::vector<Card>>(ToJson(list)), list);
}

TEST(JsonRecordRead, LenientMembers) {
    struct Case {
        const char* text;
        Card expected;
        const char* warning;  // nullptr: nothing logged
    };
    const Card d{};
    const Case cases[] = {
        {"{}", d, nullptr},
        {R"({"suit":2,"rank":9,"flip":true,"extra":[1]})", {Suit::Spades, 9, true}, nullptr},
        {R"({"rank":null})", d, nullptr},
        {R"({"rank":3.0})", {Suit::Diamonds, 3, false}, nullptr},
        {R"({"rank":"7"})", d, "Card.rank is a string, expected a 32-bit integer"},
        {R"({"rank":3.5})", d, "Card.rank is a number (3.5)"},
        {R"({"rank":4294967296})", d, "Card.rank is an integer (4294967296), expected a 32-bit integer"},
        {R"({"rank":-2147483649})", d, "Card.rank"},
        {R"({"rank":1e300})", d, "Card.rank"},
        {R"({"flip":1,"rank":4})", {Suit::Diamonds, 4, false}, "Card.flip is an integer (1), expected a boolean"},
        {R"({"suit":{}})", d, "Card.suit is an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        const auto card = FromJson<Card>(c.text);
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(*card, c.expected);
        if (c.warning)
            EXPECT_TRUE(log.Has(c.warning)) << log.Text();
        else
            EXPECT_TRUE(log.Empty()) << log.Text();
    }
}

TEST(JsonRecordRead, LenientInsideContainers) {
    LogCapture log;
    const auto pile = FromJson<Pile>(R"({"cards":[{"rank":5},"x",{"rank":"bad"},null],"notes":{"3":"a","x":"b","4":5},)"
                                     R"("scale":2,"ratio":"half","grid":{},"best":null})");
    ASSERT_TRUE(pile.has_value());
    ASSERT_EQ(pile->cards.size(), 4u);
    EXPECT_EQ(pile->cards[0].rank, 5);
    EXPECT_EQ(pile->cards[1], Card{});
    EXPECT_EQ(pile->cards[2], Card{});
    EXPECT_EQ(pile->cards[3], Card{});
    EXPECT_EQ(pile->notes, (std::map<int, std::string>{{3, "a"}, {4, ""}}));
    EXPECT_EQ(pile->scale, 2.0f);
    EXPECT_EQ(pile->ratio, 0.5);
    EXPECT_TRUE(pile->grid.empty());
    for (const char* part :
         {"Pile.cards[1] is a string, expected an object", "Pile.cards[2].rank is a string", "key 'x'",
          "Pile.notes.4 is an integer", "Pile.ratio is a string", "Pile.grid is an object, expected an array"}) {
        EXPECT_TRUE(log.Has(part)) << part << "\n" << log.Text();
    }
    EXPECT_FALSE(log.Has("cards[3]")) << "a null element is a default element, quietly";

    const auto far = FromJson<Pile>(R"({"scale":1e300})");
    ASSERT_TRUE(far.has_value());
    EXPECT_EQ(far->scale, 1.0f);
}

TEST(JsonRecordRead, UnreadableTextGivesNothingAndALogLine) {
    const char* texts[] = {"", "{", "not json", "{\"rank\":1}garbage", "[1,2]", "null", "42", "\"text\""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(FromJson<Card>(text).has_value());
        EXPECT_TRUE(log.Has("cannot read a Card from JSON")) << log.Text();
    }
    LogCapture log;
    EXPECT_FALSE(FromJson<std::vector<Card>>("{}").has_value());
    EXPECT_TRUE(log.Has("an array"));
}

}  // namespace
