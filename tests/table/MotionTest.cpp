// Card flights of tap-moves, the row-by-row deal and the hint glide, stepped frame by frame.
#include "TableFixture.h"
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
    std::vector<CardBase*> deck = ctrl()->deck;
    auto* deal = ctrl()->dealCardAni;
    deal->StartDeal(deck, ctrl()->cardDeck, ctrl()->cardAnchorList, nullptr);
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
    auto* deal = ctrl()->dealCardAni;
    deal->StartDeal(ctrl()->deck, ctrl()->cardDeck, ctrl()->cardAnchorList, &round);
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
    HintMoveCtrl& hint = *ctrl()->hintCtrl;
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
    Seconds(0.5);  // arrived, resting
    EXPECT_FALSE(done);
    Seconds(0.4);
    EXPECT_TRUE(done);
    EXPECT_EQ(Card("S6")->GetSourceSlot(), Pile(7));  // the real card never moved
    engine::GameObject::Destroy(ghost->gameObject());
}

}  // namespace
}  // namespace VantorGame::test
