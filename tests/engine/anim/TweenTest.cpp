// Tweens: exact end timing, easing, ids and targets, paths, and the template-driven tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Steps an Application through frames of fixed length and checks transforms, completion counters
// and frame numbers against values worked out by hand. No real time is involved: a tween moves on
// only when Frame is called, so an expected value follows from the step times the number of
// frames. The fixture's tests share one app and one card object, while the timing table builds a
// new Application per case so that its frame numbers start afresh. The last test drives tweens
// through TweenAnimation components configured from JSON.
class TweenTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) app.Frame(dt);
    }
    // Declared before card because members are built in this order: the application already exists
    // when GameObject::Create runs.
    Application app;
    GameObject* card = GameObject::Create("card");
};

TEST(TweenTimingTest, ATweenEndsExactlyAtItsTargetOnTheFirstFrameItsTimeIsUp) {
    struct Case {
        float dt;
        double duration, delay;
        int endFrame;  // counting frames after the one the tween was made in
    };
    // The end frame is the first one at which the summed steps reach delay plus duration: 0.25 at
    // 0.1 a frame takes 3 frames, and 0.1 + 0.1 at 0.05 takes 4. The 0.7 case needs a tolerance,
    // since 0.7f is slightly below the double 0.7 and a strict comparison would end a frame late.
    // A zero duration still ends on frame 1, not inside the call that makes the tween.
    const Case cases[] = {{0.05f, 0.25, 0, 5}, {1 / 60.0f, 0.2, 0, 12}, {0.1f, 0.25, 0, 3},
                          {0.7f, 0.7, 0, 1},   {0.05f, 0.1, 0.1, 4},    {0.05f, 0, 0, 1}};
    for (const Case& c : cases) {
        Application app;
        Transform* t = GameObject::Create("card")->transform();
        t->SetLocalPosition({0.1f, 0, 0});
        int completions = 0;
        int64_t endedIn = -1;
        Tween::Move(t, {0.3f, -1, 2}, c.duration).SetDelay(c.delay).SetEase(Ease::InCubic).OnComplete([&] {
            ++completions;
            endedIn = Time::frameCount();
        });
        // Runs well past the latest end frame, 12, so that a second completion or a later write to
        // the position would show.
        for (int f = 1; f <= 30; ++f) {
            app.Frame(c.dt);
            if (f < c.endFrame) {
                EXPECT_NE(t->localPosition(), (Vector3{0.3f, -1, 2})) << "frame " << f;
            }
        }
        EXPECT_EQ(endedIn, c.endFrame) << "dt " << c.dt << " duration " << c.duration << " delay " << c.delay;
        EXPECT_EQ(completions, 1);
        // Compared without tolerance: adding the full difference to the start can round away from
        // 0.3f, so the last step has to land on the target itself.
        EXPECT_EQ(t->localPosition(), (Vector3{0.3f, -1, 2})) << "exactly the target";
    }
}

TEST_F(TweenTest, ARestingLoopWakesForADelayedTweenAndRunsFramesWhileOneMoves) {
    EXPECT_EQ(app.SecondsUntilDue(), std::numeric_limits<double>::infinity());
    Tween::Move(card->transform(), {1, 0, 0}, 0.2).SetDelay(0.3);
    // While only a delay is pending, the loop may sleep for what is left of it: 0.3 at first, 0.1
    // after two frames of 0.1.
    EXPECT_NEAR(app.SecondsUntilDue(), 0.3, 1e-6);
    Frames(2, 0.1f);
    EXPECT_NEAR(app.SecondsUntilDue(), 0.1, 1e-6);
    Frames(1, 0.1f);
    // The delay is used up and the tween is moving, so a frame is due at once. The 0.2 duration
    // then takes two of the next three frames, after which nothing is due again.
    EXPECT_EQ(app.SecondsUntilDue(), 0);
    Frames(3, 0.1f);
    EXPECT_EQ(app.SecondsUntilDue(), std::numeric_limits<double>::infinity());
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    struct Case {
        Ease ease;
        const char* name;
        float atHalf;
    };
    // OutBack is above 1 at the half because it overshoots before settling: 1 - 2.70158 / 8 +
    // 1.70158 / 4 = 1.0876975. The lower-case "inoutcubic" checks that ParseEase ignores case.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},         {Ease::InQuad, "InQuad", 0.25f},
        {Ease::OutQuad, "OutQuad", 0.75f},      {Ease::InCubic, "InCubic", 0.125f},
        {Ease::OutCubic, "OutCubic", 0.875f},   {Ease::InOutCubic, "inoutcubic", 0.5f},
        {Ease::InOutSine, "InOutSine", 0.5f},   {Ease::OutSine, "OutSine", std::sin(3.14159265f / 4)},
        {Ease::OutBack, "OutBack", 1.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyEase(c.ease, 0), 0) << c.name;
        EXPECT_EQ(ApplyEase(c.ease, 1), 1) << c.name;
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5) << c.name;
        EXPECT_EQ(ParseEase(c.name), c.ease) << c.name;
    }
    // At the half InOutCubic gives 0.5, just as Linear does, so a quarter is what tells them
    // apart: 4 * 0.25^3 = 0.0625.
    EXPECT_NEAR(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6);
    EXPECT_FALSE(ParseEase("Bouncy"));
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheTweenStarts) {
    card->transform()->SetLocalPosition({0, 0, 0});
    Tween::LocalMoveX(card->transform(), 10, 0.2).SetEase(Ease::Linear).SetDelay(0.1);
    card->transform()->SetLocalPosition({4, 1, 0});  // moved again before the delay is over
    Frames(2);                                       // the delay; the tween starts here, from 4
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 4);
    // Two of the tween's four frames are now done, so x is 4 + (10 - 4) * 0.5 = 7. Had the start
    // been read at creation, it would be 5.
    Frames(2);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 7);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().y, 1) << "only x is tweened";
}

TEST_F(TweenTest, KillByIdOrTargetWithOrWithoutCompleting) {
    GameObject* other = GameObject::Create("other");
    int completed = 0;
    auto count = [&] { ++completed; };
    Tween::LocalMove(card->transform(), {10, 0, 0}, 1).SetId("In").OnComplete(count);
    Tween::Scale(card->transform(), 2, 1).SetId("Out").OnComplete(count);
    Tween::Rotate(other->transform(), 90, 1).SetId("In").OnComplete(count);
    TweenHandle lone = Tween::LocalMove(other->transform(), {0, 5, 0}, 1).OnComplete(count);
    Frames(2);

    // The id is matched across objects: this ends the card's move and the other object's rotation,
    // leaving the card's scale and the lone move.
    EXPECT_EQ(Tween::Kill("In", false), 2);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(card->transform()->localPosition().x, 10) << "left where it was";
    // The tweens were made on the transform but are found by its game object. Only the scale is
    // left on the card; completing it jumps to the end value, with z kept at 1, and runs its
    // callback.
    EXPECT_EQ(Tween::KillTarget(card, true), 1);
    EXPECT_EQ(card->transform()->localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(lone.active());
    lone.Complete();
    EXPECT_FALSE(lone.active());
    EXPECT_EQ(other->transform()->localPosition(), (Vector3{0, 5, 0}));
    EXPECT_EQ(completed, 2);
    lone.Kill(true);  // ended: nothing more
    // 30 frames are 1.5 seconds, longer than the tweens' one second, so one that survived its kill
    // would complete here and raise the count.
    Frames(30);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(TweenSystem::Instance()->activeCount(), 0u);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetEndsSilently) {
    int completed = 0;
    Tween::Move(card->transform(), {1, 1, 0}, 0.2).OnComplete([&] { ++completed; });
    float value = 0;
    // A tween made from a getter and a setter names no object of its own; SetTarget is what ties
    // its life to the card.
    Tween::To([] { return 0.0f; }, [&](float v) { value = v; }, 1, 0.2).SetTarget(card).OnComplete([&] {
        ++completed;
    });
    Frames(1);
    GameObject::Destroy(card);
    Frames(10);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::IsTweening(card), false);
    EXPECT_EQ(TweenSystem::Instance()->activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    Time::SetTimeScale(0);
    GameObject* panel = GameObject::Create("panel");
    auto* alpha = panel->AddComponent<test::FakeAlpha>();
    // FakeAlpha starts at 1, which is also the fade's end value, so it is set to 0 to make the
    // fade visible.
    alpha->value = 0;
    Tween::Fade(panel, 1, 0.2).SetEase(Ease::Linear).SetUnscaled();
    Tween::LocalMoveY(card->transform(), 5, 0.2);
    Frames(2);
    EXPECT_FLOAT_EQ(alpha->value, 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(alpha->value, 1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().y, 0);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenWhichCountsFromTheNextFrame) {
    std::vector<int64_t> ends;
    Tween::LocalMoveX(card->transform(), 1, 0.1).OnComplete([&] {
        ends.push_back(Time::frameCount());
        Tween::LocalMoveX(card->transform(), 2, 0.1).OnComplete([&] { ends.push_back(Time::frameCount()); });
    });
    Frames(6);
    // The first tween ends in frame 2 and its callback makes the second, which counts frames 3 and
    // 4. If frame 2 counted for it too, it would end in frame 3.
    EXPECT_EQ(ends, (std::vector<int64_t>{2, 4}));
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 2);
}

TEST_F(TweenTest, PathsRunThroughTheirPointsAtEvenSpeed) {
    card->transform()->SetPosition({0, 0, 0});
    // The first point repeats the start and is dropped; the path is 10 + 10 long.
    Tween::Path(card->transform(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1).SetEase(Ease::Linear);
    // Half the time covers half of the 20 units, which is exactly the corner at (10, 0).
    Frames(5, 0.1f);
    EXPECT_NEAR(card->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(card->transform()->position().y, 0, 1e-4);
    Frames(5, 0.1f);
    EXPECT_EQ(card->transform()->position(), (Vector3{10, 10, 0}));

    const TweenPath curve({{0, 0, 0}, {0.6f, 1, 0}, {0, 2, 0}}, PathType::CatmullRom, 10);
    EXPECT_GT(curve.length(), 2.0f) << "a curve is longer than the straight line";
    EXPECT_EQ(curve.Evaluate(1), (Vector3{0, 2, 0}));
    float nearest = 1e9f;
    for (int i = 0; i <= 100; ++i)
        nearest = std::min(nearest, Vector3::SqrDistance(curve.Evaluate(static_cast<float>(i) / 100), {0.6f, 1, 0}));
    // The limit is a squared distance, so the curve must come within about 0.03 of the point. The
    // straight line between the ends would miss it by 0.6.
    EXPECT_LT(nearest, 1e-3f) << "the curve passes through its middle point";
}

TEST_F(TweenTest, TweenAnimationsRestartFromTheirStartAndReportWhenAllAreDone) {
    GameObject* screen = GameObject::Create("screen");
    GameObject* panel = GameObject::Create("panel", screen);
    GameObject* title = GameObject::Create("title", screen);
    auto* slide = panel->AddComponent<TweenAnimation>();
    // With no autoPlay key the tween plays by itself; the other two switch that off and wait for
    // Restart.
    slide->Configure(nlohmann::json::parse(
        R"({"kind": "localMove", "from": [0, -800], "to": [0, 0], "duration": 0.3, "ease": "OutBack", "id": "In"})"));
    auto* grow = title->AddComponent<TweenAnimation>();
    grow->Configure(nlohmann::json::parse(
        R"({"kind": "scale", "to": 0.5, "relative": true, "duration": 0.1, "delay": 0.1, "id": "In", "autoPlay": false})"));
    auto* leave = panel->AddComponent<TweenAnimation>();
    leave->Configure(nlohmann::json::parse(R"({"kind": "localMove", "to": [0, 900], "id": "Out", "autoPlay": false})"));
    Frames(1);  // Start: the autoPlay tween begins at its start value
    EXPECT_EQ(panel->transform()->localPosition(), (Vector3{0, -800, 0}));
    Frames(10);
    EXPECT_EQ(panel->transform()->localPosition(), (Vector3{0, 0, 0}));

    int allDone = 0;
    // The search from screen reaches its children: it finds the slide and the scale, and passes
    // over the "Out" tween that shares the panel.
    EXPECT_EQ(TweenAnimation::Restart(screen, "In", [&] { ++allDone; }), 2);
    EXPECT_EQ(panel->transform()->localPosition(), (Vector3{0, -800, 0})) << "back to the start at once";
    // After 0.25 seconds the scale is done, at 0.1 delay + 0.1 duration, but the slide needs 0.3.
    // The shared callback therefore waits for the slowest tween and runs once.
    Frames(5);
    EXPECT_EQ(allDone, 0);
    EXPECT_EQ(title->transform()->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    Frames(2);
    EXPECT_EQ(allDone, 1);
    EXPECT_TRUE(TweenAnimation::Restart(title, "In"));
    // A relative tween goes back to its first start value of 1. Starting from the current 1.5
    // would make the object grow with every restart.
    EXPECT_EQ(title->transform()->localScale(), (Vector3{1, 1, 1})) << "the same start again";
    int none = 0;
    EXPECT_EQ(TweenAnimation::Restart(screen, "Gone", [&] { ++none; }), 0);
    // With no tween to wait for, the callback still runs, and at once, so a caller that continues
    // from it is not left hanging.
    EXPECT_EQ(none, 1);
}

}  // namespace
}  // namespace engine
