// The face options change every card at once, a card in flight included, and leave the play alone:
// the flight lands where it was going, the saved game is the same, and a restart keeps the faces.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "settings/PlayOptions.h"
#include "tests/game/GameFlowFixture.h"

namespace VantorGame::test {
namespace {

class FaceOptionsTest : public GameFlowFixture {};

std::string Number(const CardBase* card) {
    const engine::Image* image = card->cardNumberStyle[card->style];
    return image && image->sprite() ? image->sprite()->name() : "";
}

TEST_F(FaceOptionsTest, ChoosingTheFacesRedrawsEveryCardAtOnceAndLeavesThePlayAlone) {
    Open();
    ASSERT_TRUE(WaitDealt());
    Lay({{7, "D13"}, {9, "C12"}});
    CardBase* king = Card("D13");
    king->OnPointerClick();  // to the first empty column
    ASSERT_EQ(Pile(8), "D13");
    Frames(1);  // the move's frame ends: the saved game is written
    ASSERT_TRUE(king->IsMoving());
    const std::string saved = Stored("SaveHistory_CardAnchor_8");

    ASSERT_TRUE(PlayOptions::Instance()->Set("fourColorDeck", 1));
    ASSERT_TRUE(PlayOptions::Instance()->Set("largeIndex", 1));
    for (CardBase* card : ctrl()->state().deck) ASSERT_EQ(card->style, CardBase::kLargeIndexStyle);
    EXPECT_EQ(Number(king), "fern_rank_large_blue_13");
    EXPECT_EQ(Number(Card("C12")), "fern_rank_large_green_12");
    EXPECT_TRUE(king->IsMoving());

    Seconds(0.5);
    EXPECT_FALSE(king->IsMoving());
    const engine::Vector3 at = king->GetPosition(), place = Slot(8)->GetRestPositions().front();
    EXPECT_NEAR(at.x, place.x, 1e-5);
    EXPECT_NEAR(at.y, place.y, 1e-5);
    Frames(2);
    EXPECT_EQ(Stored("SaveHistory_CardAnchor_8"), saved);

    Close();
    Open();
    Frames(3);
    EXPECT_EQ(Pile(8), "D13");
    EXPECT_EQ(Card("D13")->style, CardBase::kLargeIndexStyle);
    EXPECT_EQ(Number(Card("D13")), "fern_rank_large_blue_13");
    PlayOptions::Instance()->Set("fourColorDeck", 0);
    PlayOptions::Instance()->Set("largeIndex", 0);
    EXPECT_EQ(Card("D13")->style, 0);
    EXPECT_EQ(Number(Card("D13")), "fern_rank_red_13");
}

}  // namespace
}  // namespace VantorGame::test
