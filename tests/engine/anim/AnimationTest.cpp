// The simple clip player, used the way the cards and effects use it: play, rewind, sample, stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// Plays two short clips on a card and watches the pose, the clip times, the events heard by a
// recorder and the ends reported to a listener. Shake moves x over 0.4 s and Show flips the x
// scale over 0.2 s, which makes four and two of the fixture's 0.1 s frames. Tests call the player
// between frames, then step the Application to let time pass.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        card = GameObject::Create("card");
        recorder = card->AddComponent<test::EventRecorder>();
        animation = card->AddComponent<Animation>();
        // Added first, so Play() without a name picks Shake. Its x runs 0, 10, -10, 0 at 0, 0.1,
        // 0.3 and 0.4 s.
        animation->AddClip(AnimationClip::FromJson(json::parse(R"({
            "name": "Shake", "length": 0.4,
            "curves": [{"property": "position.x", "keys": [[0, 0], [0.1, 10], [0.3, -10], [0.4, 0]]}],
            "events": [{"time": 0.4, "name": "OnShakeStop"}]})")));
        animation->AddClip(AnimationClip::FromJson(json::parse(R"({
            "name": "Show", "length": 0.2, "curves": [{"property": "scale.x", "keys": [[0, -1], [0.2, 1]]}],
            "events": [{"time": 0.2, "name": "OnFlipStop"}]})")));
        animation->AddEndListener([this](int, const std::string& clip) { ends.push_back(clip); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(0.1f);
    }
    float x() const { return card->transform()->localPosition().x; }

    // Declared before the pointers and built before the constructor body, which needs it for
    // creating the card.
    Application app;
    GameObject* card = nullptr;
    test::EventRecorder* recorder = nullptr;
    Animation* animation = nullptr;
    std::vector<std::string> ends;
};

TEST_F(AnimationTest, AClipPlaysToItsEndThenStopsRewoundWithItsLastPose) {
    EXPECT_EQ(animation->defaultClip(), "Shake");
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("Shake"));
    Frames(1);
    EXPECT_FLOAT_EQ(x(), 10);
    Frames(3);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(animation->isPlaying());
    // The time goes back to 0 when the clip ends, but no pose is written for that.
    EXPECT_FLOAT_EQ(animation->GetState("Shake")->time, 0);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"OnShakeStop"});
    EXPECT_EQ(ends, std::vector<std::string>{"Shake"});
    // Further frames show that a finished clip reports its end once.
    Frames(2);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirstAndReplayingKeepsTime) {
    animation->Play("Shake");
    Frames(2);
    animation->Play("Shake");
    EXPECT_NEAR(animation->GetState("Shake")->time, 0.2, 1e-6) << "already playing: goes on";
    animation->Play("Show");
    EXPECT_FALSE(animation->IsPlaying("Shake"));
    // Shake was cut off at 0.2 s, before its event at 0.4, so OnShakeStop must be missing from
    // what is heard below.
    EXPECT_FLOAT_EQ(animation->GetState("Shake")->time, 0);
    Frames(2);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"OnFlipStop"});
}

TEST_F(AnimationTest, ShowingTheFirstFrameIsRewindPlaySampleStop) {
    // A scale that neither end of the clip uses, so the -1 below can come from nothing but the
    // sample.
    card->transform()->SetLocalScale({3, 3, 1});
    animation->Rewind("Show");
    animation->Play("Show");
    animation->Sample();
    animation->Stop();
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, -1);
    Frames(3);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, -1) << "stopped: nothing moves";
    // Stopping a clip by hand is not an end, so listeners hear nothing.
    EXPECT_TRUE(ends.empty());
}

TEST_F(AnimationTest, TimeAndSpeedSetOnAClipAreUsedFromTheNextFrame) {
    // Set before Play, which must keep it. One frame at half speed adds 0.05 s, giving 0.35,
    // midway between the keys -10 at 0.3 and 0 at 0.4: x = -5. The next frame reaches 0.4 and ends
    // the clip.
    animation->SetTime("Shake", 0.3);
    animation->SetSpeed("Shake", 0.5f);
    animation->Play("Shake");
    Frames(1);
    EXPECT_FLOAT_EQ(x(), -5);
    EXPECT_TRUE(animation->isPlaying());
    Frames(1);
    EXPECT_FALSE(animation->isPlaying());

    // Rewinding a playing clip holds it at 0 for the rest of the frame.
    animation->Play("Shake");
    // At half speed two frames reach 0.1, where x is 10, so the 0 read below must come from the
    // rewind.
    Frames(2);
    animation->Rewind("Shake");
    animation->Sample();
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipOnTheFirstFrameAndOnEachReturn) {
    animation->SetPlayAutomatically(true);
    EXPECT_FALSE(animation->isPlaying());
    Frames(1);
    EXPECT_TRUE(animation->isPlaying());
    // Five frames in all cover the 0.4 s whether or not the starting frame counts.
    Frames(4);
    EXPECT_FALSE(animation->isPlaying());
    card->SetActive(false);
    // Coming back starts the clip inside this call; no frame runs before the check.
    card->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Shake"));
}

}  // namespace
}  // namespace engine
