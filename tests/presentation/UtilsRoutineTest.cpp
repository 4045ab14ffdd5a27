// The helpers that run over frames: delayed calls, clip playing with callbacks, texture loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/routines/Routines.h"
#include "presentation/AnimatorExt.h"
#include "presentation/Utils.h"

namespace VantorGame {
namespace {

// Checks the helpers that finish their work over later frames by starting each one and then
// stepping a real application in fixed 0.1 s frames until its effect shows. Delays and clip
// lengths are therefore measured in whole frames, and a callback can only arrive while frames are
// being run. The tests cover plain delays, animation callbacks, what happens to pending callbacks
// when their object is destroyed, holding a clip's first pose, and loading a texture from disk.
class UtilsRoutineTest : public ::testing::Test {
protected:
    // Frames of 0.1 s until the predicate holds; returns how many ran.
    int FramesUntil(const std::function<bool()>& done, int limit = 100) {
        // The frame runs before the check, so a condition that already holds still costs one frame
        // and gives 1, not 0.
        for (int i = 1; i <= limit; ++i) {
            app.Frame(0.1f);
            if (done()) return i;
        }
        // No frame count can equal -1, so a timeout fails the tests that compare the result with
        // an exact number.
        return -1;
    }
    // GoogleTest builds a new fixture for each test, so every test steps its own application.
    engine::Application app;
};

TEST_F(UtilsRoutineTest, WaitForCallsBackOnceTheSecondsHavePassed) {
    int calls = 0;
    Utils::WaitFor(0.25f, [&] { ++calls; });
    // After two frames only 0.2 s have passed, short of 0.25 s; the third frame reaches 0.3 s and
    // makes the call.
    EXPECT_EQ(FramesUntil([&] { return calls > 0; }), 3);
    // One more frame would expose a callback that repeats.
    app.Frame(0.1f);
    EXPECT_EQ(calls, 1);
    Utils::WaitFor(0.1f, nullptr);  // no callback: nothing to call, nothing breaks
    // Two frames carry the clock past the 0.1 s delay, so the null callback's moment really comes.
    app.Frame(0.1f);
    app.Frame(0.1f);
}

TEST_F(UtilsRoutineTest, PlayAnimCallsBackAfterTheStatesLength) {
    // The layer starts in "Idle", so finding "Open" current later proves that PlayAnim switched
    // the state.
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "clips": [{"name": "Open", "length": 0.5, "curves": [{"property": "scale", "keys": [[0, 0.5], [0.5, 1]]}]}],
        "layers": [{"name": "Base", "default": "Idle", "states": ["Idle", {"name": "Open", "clip": "Open"}]}]})"));
    ASSERT_NE(controller, nullptr);
    auto* animator = engine::GameObject::Create("Dialog")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // A stopped animator would never reach the end of its clip; PlayAnim has to set the speed back
    // to 1.
    animator->SetSpeed(0);

    bool opened = false;
    Utils::PlayAnim(animator, "Open", 0, [&] { opened = true; });
    EXPECT_EQ(animator->speed(), 1);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Open");
    // The 0.5 s clip takes five frames of 0.1 s.
    EXPECT_EQ(FramesUntil([&] { return opened; }), 5);

    EXPECT_FLOAT_EQ(AnimatorExt::GetClipLength(animator, "Open"), 0.5f);
    // The controller has no "Close" clip, and a length of 0 reports that, as it does for a null
    // animator.
    EXPECT_EQ(AnimatorExt::GetClipLength(animator, "Close"), 0);
    EXPECT_EQ(AnimatorExt::GetClipLength(nullptr, "Open"), 0);
    EXPECT_EQ(AnimatorExt::GetClipLength(animator, ""), 0);
}

// A delayed call that belongs to an object is dropped with it: a callback that touches its
// destroyed owner would read freed memory.
TEST_F(UtilsRoutineTest, DelayedCallbacksEndWithTheirObject) {
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "clips": [{"name": "Open", "length": 0.3, "curves": [{"property": "scale", "keys": [[0, 0.5], [0.3, 1]]}]}],
        "layers": [{"name": "Base", "default": "Idle", "states": ["Idle", {"name": "Open", "clip": "Open"}]}]})"));
    auto clip = engine::AnimationClip::FromJson(nlohmann::json::parse(
        R"({"name": "Spin", "length": 0.3, "curves": [{"property": "rotation", "keys": [[0, 30], [0.3, 90]]}]})"));
    struct Case {
        const char* what;
        std::function<void(engine::GameObject*, std::function<void()>)> start;
    };
    // WaitFor is told its owner through the last argument, while the PlayAnim forms are given only
    // the component, whose object must serve as the owner.
    const Case cases[] = {
        {"WaitFor", [](engine::GameObject* go, auto cb) { Utils::WaitFor(0.3f, std::move(cb), go); }},
        {"PlayAnim on an animator",
         [&](engine::GameObject* go, auto cb) {
             auto* animator = go->AddComponent<engine::Animator>();
             animator->SetController(controller);
             Utils::PlayAnim(animator, "Open", 0, std::move(cb));
         }},
        {"PlayAnim on an animation",
         [&](engine::GameObject* go, auto cb) {
             auto* animation = go->AddComponent<engine::Animation>();
             animation->AddClip(clip);
             Utils::PlayAnim(animation, "Spin", std::move(cb));
         }},
    };
    for (const Case& c : cases) {
        // Both counters are locals captured by reference, so each case must finish with its
        // callbacks before the loop body ends.
        int kept = 0, dropped = 0;
        engine::GameObject* stays = engine::GameObject::Create("Stays");
        c.start(stays, [&] { ++kept; });
        engine::GameObject* goes = engine::GameObject::Create("Goes");
        // The pointer is captured by value and the callback reads the object's name, so a call
        // that got through would add 4, the length of "Goes".
        c.start(goes, [&, goes] { dropped += static_cast<int>(goes->name().size()); });
        // One frame leaves each 0.3 s delay or clip partly run, so the object is destroyed with
        // its callback still pending.
        app.Frame(0.1f);
        engine::GameObject::Destroy(goes);
        // The surviving twin acts as the clock: once its callback has come, the destroyed object's
        // would have been due too. A timeout here shows up as kept staying 0.
        FramesUntil([&] { return kept > 0; }, 10);
        app.Frame(0.1f);
        EXPECT_EQ(kept, 1) << c.what;
        EXPECT_EQ(dropped, 0) << c.what;
        engine::GameObject::Destroy(stays);
        app.Frame(0.1f);
    }
}

TEST_F(UtilsRoutineTest, ShowFirstFrameHoldsTheStartPose) {
    auto clip = engine::AnimationClip::FromJson(nlohmann::json::parse(
        R"({"name": "Spin", "length": 1, "curves": [{"property": "rotation", "keys": [[0, 30], [1, 90]]}]})"));
    engine::GameObject* go = engine::GameObject::Create("Star");
    auto* animation = go->AddComponent<engine::Animation>();
    animation->AddClip(clip);
    Utils::ShowFirstFrame(animation, "Spin");
    // The curve's key at time 0 is 30, so this is the start pose and not the object's unrotated
    // state.
    EXPECT_FLOAT_EQ(go->transform()->localRotation(), 30);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(UtilsRoutineTest, SetTextureLoadsLocalFilesAndKeepsTheImageOnFailure) {
    const std::string png = std::string(FH_SOURCE_DIR) + "/assets/Textures/Demo/badge.png";
    auto* image = engine::GameObject::CreateRect("Icon")->AddComponent<engine::RawImage>();
    // A texture one pixel wide can't be mistaken for the 160-pixel picture loaded below.
    auto placeholder = engine::Texture::FromPixels(1, 1, std::array<uint8_t, 4>{1, 2, 3, 4}.data(), "placeholder");
    image->SetTexture(placeholder);

    // SetTexture only yields a routine; it does its work once started on an object and given
    // frames.
    engine::Routines::Start(image->gameObject(), Utils::SetTexture(image, "/no/such/file.png"));
    app.Frame(0.1f);
    app.Frame(0.1f);
    EXPECT_EQ(image->texture(), placeholder);

    engine::Routines::Start(image->gameObject(), Utils::SetTexture(image, png));
    app.Frame(0.1f);
    app.Frame(0.1f);
    // Stops the test here on null, since the next line dereferences the texture.
    ASSERT_NE(image->texture(), nullptr);
    EXPECT_EQ(image->texture()->width(), 160);
}

}  // namespace
}  // namespace VantorGame
