// Card flights of tap-moves, the row-by-row deal and the hint glide, stepped frame by frame.
#include "TableFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/DealCardsAni.h"
#include "table/DealRound.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveRule.h"

namespace VantorGame::test {
namespace {

class MotionTest : public TableFixture {};

TEST_F(MotionTest, ATapMoveJoinsAtOnceAndFliesInAFifthOfASecond) {
    Lay({{8, "c5 S13"}});
    CardBase* king = Card("S13");
    const engine::Vector3 from = king->GetPosition();
    const engine::Vector3 to = Pile(7)->GetPosition();
    king->OnPointerClick();
    EXPECT_EQ(king->GetSourceSlot(), Pile(7));  // the model changes before the picture
    Frames(6);                                  // 0.1 s: half way, linearly
    const engine::Vector3 mid = (from + to) * 0.5f;
    EXPECT_LT(engine::Vector3::SqrDistance(king->GetPosition(), mid), 1e-6f);
    Frames(6);
    EXPECT_TRUE(At(king->GetPosition(), to));
    EXPECT_TRUE(At(king->myPosition, to));
}

TEST_F(MotionTest, TheDealGoesRowByRowOneCardAFrameThenTurnsTheTops) {
    Lay({{6, ""}});
    std::vector<CardBase*> deck = ctrl()->state().deck;
    auto* deal = ctrl()->state().dealCardAni;
    deal->StartDeal(deck, ctrl()->state().cardDeck, ctrl()->state().cardAnchorList, nullptr);
    EXPECT_FALSE(deal->finish);
    // The first card is dealt at once, one more each frame: after three frames, columns 7-10.
    Frames(3);
    EXPECT_EQ(Cards(7), "d1");
    EXPECT_EQ(Cards(10), "d4");
    EXPECT_EQ(Pile(11)->Count(), 0);
    Seconds(2);
    ASSERT_TRUE(deal->finish);
    EXPECT_EQ(Cards(7), "D1");
    EXPECT_EQ(Cards(8), "d2 D8");  // row two starts at column 8
    EXPECT_EQ(Cards(13), "d7 d13 h5 h9 h12 s1 S2");
    EXPECT_EQ(Pile(6)->Count(), 24);
    EXPECT_EQ(Pile(6)->GetTopCard(), Card("s3"));
    for (int i = 7; i <= 13; ++i) EXPECT_TRUE(Pile(i)->GetTopCard()->clickable) << i;
}

TEST_F(MotionTest, ARoundWithAnEmptyFirstGroupLeavesColumnSevenEmpty) {
    Lay({{6, ""}});
    DealRound round;
    round.cardList = {{}, {{3, 13, false}, {2, 1, false}}, {{1, 5, false}}, {}, {}, {}, {{0, 9, false}}};
    auto* deal = ctrl()->state().dealCardAni;
    deal->StartDeal(ctrl()->state().deck, ctrl()->state().cardDeck, ctrl()->state().cardAnchorList, &round);
    Seconds(2);
    ASSERT_TRUE(deal->finish);
    EXPECT_EQ(Cards(7), "");
    EXPECT_EQ(Cards(8), "c13 S1");
    EXPECT_EQ(Cards(9), "H5");
    EXPECT_EQ(Cards(13), "D9");
    EXPECT_EQ(Pile(6)->Count(), 48);
    EXPECT_EQ(round.cardList[1].size(), 2u);  // the caller's round is left whole
}

TEST_F(MotionTest, TheHintGlideShowsTheFrameGlidesAndRests) {
    Lay({{7, "S6"}, {9, "H7"}});
    HintMoveCtrl& hint = ctrl()->hintCtrl();
    CardBase* ghost = Card("S6")->Duplicate();
    hint.sourceSlot = Pile(9);
    bool done = false;
    hint.HintMove({ghost}, nullptr, [&](HintMoveCtrl::State s) { done = s == HintMoveCtrl::State::hint_move; });
    const engine::Vector3 target = Pile(9)->GetEmptyPosition(1)[0];
    Seconds(0.45);
    EXPECT_EQ(hint.state, HintMoveCtrl::State::delay);
    Seconds(0.3);  // the glide began at 0.5 s and takes about 0.43 s
    EXPECT_EQ(hint.state, HintMoveCtrl::State::hint_move);
    EXPECT_GT(engine::Vector3::SqrDistance(ghost->GetPosition(), target), 1e-3f);
    Seconds(0.5);                                   // arrived, resting
    EXPECT_TRUE(At(ghost->GetPosition(), target));  // on the place itself, not short of it
    EXPECT_FALSE(done);
    Seconds(0.4);
    EXPECT_TRUE(done);
    EXPECT_EQ(Card("S6")->GetSourceSlot(), Pile(7));  // the real card never moved
    engine::GameObject::Destroy(ghost->gameObject());
}

// A card that is lifted (dragged or flying) is drawn over every card at rest, whatever the piles'
// re-lays do to the drawing order meanwhile.
::testing::AssertionResult DrawnAboveTheRest(const CardBase* card) {
    const engine::GameObject* container = card->gameObject()->parent();
    for (size_t i = 0; i < container->childCount(); ++i) {
        const CardBase* other = container->child(i)->GetComponent<CardBase>();
        if (other && other->Lift() == 0 && other->GetDepth() > card->GetDepth())
            return ::testing::AssertionFailure() << other->ToString() << " is drawn over " << card->ToString();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(MotionTest, ARefusedTapFollowedByAQuickDragStillDragsAndEverythingComesToRest) {
    // Nothing takes the nine or the eight: a tap on the nine shakes both, and the drag comes while
    // the shake clip (0.32 s) still plays and outlasts it.
    for (const char* dragged : {"H9", "S8"}) {
        SCOPED_TRACE(dragged);
        Lay({{7, "c4 H9 S8"}, {8, "D5"}, {9, "H12"}, {10, ""}, {11, "S2"}, {12, "C7"}, {13, "D3"}});
        Card("H9")->OnPointerClick();
        Frames(6);
        const engine::Vector3 away = Pile(10)->GetPosition();
        EXPECT_TRUE(HoldAndDrop(Card(dragged), away, 0.4));
        Seconds(0.5);
        EXPECT_EQ(Cards(7), "c4 H9 S8");
        EXPECT_TRUE(AllAtRest());
    }
}

// A dragged card closes the same share of its way to the finger each frame at any window size:
// the share follows the window's height as it is now, not as it was when the card was made.
TEST_F(MotionTest, ADraggedCardFollowsTheFingerAtTheRightPaceAfterTheWindowTurns) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    struct Restore {
        int w = engine::Screen::width(), h = engine::Screen::height();
        ~Restore() { engine::Screen::SetSize(w, h); }
    } restore;
    engine::Screen::SetSize(1280, 720);  // the cards were made in portrait; in landscape the share is the whole way
    Lay({{7, "H9"}, {8, ""}});
    Frames(1);
    CardBase* nine = Card("H9");
    nine->OnBeginDrag();
    ASSERT_EQ(nine->state, CardBase::State::drag);
    const engine::Vector3 target = nine->GetPosition() + engine::Vector3{0.05f, -0.03f, 0};
    nine->OnDrag(camera->WorldToScreenPoint(target).xy());
    Frames(1);
    const engine::Vector3 at = nine->GetPosition();  // its depth is the drag's, raised above the rest
    EXPECT_NEAR(at.x, target.x, 1e-4f) << "the card lags at the share of the window it was made in";
    EXPECT_NEAR(at.y, target.y, 1e-4f);
    nine->OnEndDrag();
}

TEST_F(MotionTest, ADragBegunOnACardFlyingToAFoundationKeepsItsDrag) {
    Lay({{0, "D1"}, {7, "c5 D2"}});
    CardBase* two = Card("D2");
    two->OnPointerClick();
    ASSERT_EQ(two->GetSourceSlot(), Pile(0));
    Frames(3);  // half way there; the flight would land during the drag
    EXPECT_TRUE(HoldAndDrop(two, Pile(11)->GetPosition(), 0.3));
    Seconds(0.3);  // nothing takes it there: it flies back to the foundation
    EXPECT_EQ(Cards(0), "D1 D2");
    EXPECT_TRUE(AllAtRest());
}

TEST_F(MotionTest, AQuickSecondTapAimsAtTheColumnsPlaceNotAtTheFlyingCard) {
    Lay({{7, "S9"}, {8, "H8"}, {9, "C7"}});
    Card("H8")->OnPointerClick();
    Frames(2);  // the eight is still on its way to column 7
    CardBase* seven = Card("C7");
    const engine::Vector3 from = seven->GetPosition();
    seven->OnPointerClick();
    ASSERT_EQ(Cards(7), "S9 H8 C7");
    const engine::Vector3 place = Pile(7)->GetRestPositions()[2];
    Frames(6);  // half of its 0.2 s flight, in a straight line to its place
    EXPECT_TRUE(At(seven->GetPosition(), (from + place) * 0.5f));
    Seconds(0.3);
    EXPECT_TRUE(AllAtRest());
}

TEST_F(MotionTest, ADraggedOrFlyingCardIsDrawnAboveTheRestUntilItLands) {
    Lay({{5, "H4 C9 D8"}, {7, "c5 S13"}, {8, "C6"}});
    CardBase* six = Card("C6");
    six->OnBeginDrag();
    ASSERT_EQ(six->state, CardBase::State::drag);
    Pile(5)->Refresh();  // a re-lay of the waste while the six is held
    EXPECT_TRUE(DrawnAboveTheRest(six));
    six->OnEndDrag();
    Seconds(0.3);

    CardBase* king = Card("S13");
    king->OnPointerClick();  // to the first empty column
    Frames(2);
    ctrl()->RefreshCards();
    EXPECT_TRUE(DrawnAboveTheRest(king));
    Seconds(0.3);
    EXPECT_EQ(king->Lift(), 0);
    EXPECT_TRUE(AllAtRest());
}

}  // namespace
}  // namespace VantorGame::test
