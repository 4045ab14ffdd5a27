// The animation speed scales every card flight: a tap's flight takes twice, once, half or none of
// its normal time.
#include <gtest/gtest.h>

#include "settings/PlayOptions.h"
#include "tests/game/GameFlowFixture.h"

namespace VantorGame::test {
namespace {

class AnimationSpeedTest : public GameFlowFixture {};

TEST_F(AnimationSpeedTest, EachSpeedScalesTheFlightOfATap) {
    Open();
    ASSERT_TRUE(WaitDealt());
    struct Case {
        int speed;
        int frames;  // at 60 frames a second; the normal flight is 0.2 s
    };
    for (const Case c : {Case{0, 24}, Case{1, 12}, Case{2, 6}, Case{3, 1}}) {
        ASSERT_TRUE(PlayOptions::Instance()->Set("animationSpeed", c.speed));
        Lay({{7, "S13"}});
        CardBase* king = Card("S13");
        ASSERT_NE(king, nullptr);
        king->OnPointerClick();  // to the first empty column
        ASSERT_EQ(Pile(8), "S13") << "speed " << c.speed;
        int frames = 0;
        while (king->IsMoving() && frames < 100) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1) << "speed " << c.speed;
    }
    PlayOptions::Instance()->Set("animationSpeed", 1);
}

}  // namespace
}  // namespace VantorGame::test
