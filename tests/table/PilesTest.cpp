// Pile texts, the column's squeeze to fit the screen, the magic wand's choice of card.
#include "TableFixture.h"
#include "engine/core/Transform.h"
#include "table/CardAnchor.h"
#include "table/CardSlotData.h"
#include "table/MoveRule.h"

namespace VantorGame::test {
namespace {

TEST(CardAnchorFit, SqueezesTheFaceUpSpacingToTheOrientationsLimit) {
    // 6 face-down and 13 face-up cards of height 130: 130 + 90 + 650 = 870.
    EXPECT_NEAR(CardAnchor::FitSpacing(130, 13, 6, 15, CardAnchor::kLandscapeLimit), 50 - 170.0f / 12, 1e-4f);
    // The column is 870 - 700 = 170 too long, and the 12 gaps between 13 face-up cards share that:
    // 50 - 14.17 = 35.83. Face-down spacing stays at 15.
    EXPECT_NEAR(CardAnchor::FitSpacing(130, 13, 6, 15, CardAnchor::kLandscapeLimit), 35.83f, 0.01f);
    EXPECT_EQ(CardAnchor::FitSpacing(130, 13, 6, 15, CardAnchor::kPortraitLimit), 50);
    // 130 + 30 * 15 + 50 = 630 is under the limit of 700, so the spacing stays at 50.
    EXPECT_EQ(CardAnchor::FitSpacing(130, 1, 30, 15, CardAnchor::kLandscapeLimit), 50);  // nothing to squeeze
}

class PilesTest : public TableFixture {};

TEST_F(PilesTest, ALongColumnIsSqueezedInLandscapeAndLaidWithThatSpacing) {
    Lay({{13, "h2 c6 h5 s11 c10 h4 D13 C12 H11 S10 D9 C8 H7 S6 D5 C4 H3 S2 D1"}});
    // Orientation 1 is landscape. The column is refreshed by hand after each change of it so that
    // the new spacing is worked out and the cards are laid again.
    ctrl()->state().currentOrientation = 1;
    auto* column = static_cast<CardAnchor*>(Pile(13));
    column->Refresh();
    const float h = static_cast<float>(Card("h2")->height());
    const float expected = 50 - (h + 90 + 650 - 700) / 12;
    EXPECT_NEAR(column->flipCardSpace, expected, 1e-3f);
    // Successive face-up cards lie that far apart in layout units.
    const engine::Vector3 a = Card("C12")->transform()->parent()->InverseTransformPoint(Card("C12")->GetPosition());
    // Both positions are turned into the parent's units, because the spacing is given in those and
    // not in world units. y falls down the column, so the upper card minus the lower is positive.
    const engine::Vector3 b = Card("H11")->transform()->parent()->InverseTransformPoint(Card("H11")->GetPosition());
    EXPECT_NEAR(a.y - b.y, expected, 1e-2f);
    ctrl()->state().currentOrientation = 0;
    column->Refresh();
    // Back in portrait the spacing is the full 50 again, so a squeeze never builds on an earlier
    // one.
    EXPECT_EQ(column->flipCardSpace, 50);
}

TEST_F(PilesTest, APileTextReadsBackIntoAnEmptyPileOfTheSameKind) {
    Lay({{9, "s7 H12"}, {6, "c3 d1 h13"}, {5, "S4 D2 C8 H6"}});
    // Suits are numbered 0 to 3 in the order D, H, S, C, and flip means face up: s7 is suit 2 with
    // flip false.
    EXPECT_EQ(Pile(9)->ToJsonString(),
              R"({"anchorIndex":9,"cards":[{"suit":2,"rank":7,"flip":false},{"suit":1,"rank":12,"flip":true}]})");
    EXPECT_EQ(Pile(8)->ToJsonString(), R"({"anchorIndex":8,"cards":[]})");
    for (int index : {9, 6, 5}) {
        SCOPED_TRACE(index);
        const std::string text = Pile(index)->ToJsonString();
        const std::string before = Cards(index);
        // The pile is emptied first, so what is compared afterwards can only have come from the
        // text.
        Pile(index)->Clear();
        Pile(index)->FromJsonString(text, ctrl()->state().deck);
        EXPECT_EQ(Cards(index), before);
        EXPECT_EQ(Pile(index)->ToJsonString(), text);
    }
}

TEST_F(PilesTest, APileTextThatIsNotJsonOrNamesNoCardChangesNothing) {
    Lay({{9, "s7 H12"}});
    Pile(9)->FromJsonString("{\"anchorIndex\":9,\"cards\":[", ctrl()->state().deck);
    // This text is valid JSON, but no card of the deck has suit 7 and rank 40. As with the broken
    // text before it, the cards already there must survive.
    Pile(9)->FromJsonString(R"({"anchorIndex":9,"cards":[{"suit":7,"rank":40,"flip":true}]})", ctrl()->state().deck);
    EXPECT_EQ(Cards(9), "s7 H12");
}

TEST_F(PilesTest, TheWandPrefersABuriedCardThenTheStockOrWasteThenTheLowest) {
    struct Case {
        const char* what;
        std::map<int, std::string> piles;
        const char* chosen;
        int site;
    };
    // In the first case each suit's next card is h1, d2, s2 or C2, and only h1 is buried in a
    // column; it goes to the empty foundation 3. In the second D3, S2, H3 and C2 all lie open, and
    // the twos win by rank. S2 is taken over C2, having both the earlier foundation and the
    // earlier column.
    const Case cases[] = {
        {"buried ace before the two on the waste",
         {{0, "D1"}, {1, "S1"}, {2, "C1"}, {5, "C2"}, {6, "d2 s2"}, {11, "s9 h1 D12"}},
         "h1",
         3},
        {"every candidate face up in the tableau: the lowest rank",
         {{0, "D1 D2"},
          {1, "S1"},
          {2, "H1 H2"},
          {3, "C1"},
          {6, ""},
          {5, ""},
          {7, "H3"},
          {8, "S2"},
          {9, "D3"},
          {10, "C2"}},
         "S2",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.piles);
        // FindMagicCard also reports the foundation through this reference; starting from null
        // shows that it was really set.
        CardSlot* site = nullptr;
        EXPECT_EQ(MoveRule::Instance()->FindMagicCard(site), Card(c.chosen));
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->anchorIndex, c.site);
    }
}

}  // namespace
}  // namespace VantorGame::test
