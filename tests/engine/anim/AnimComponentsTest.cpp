// Screen templates add the animation components by name, with their clips and settings as JSON.
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Builds animation components through the registry, as a screen template would, and reads their
// settings back. Make looks up a factory by type name and hands it the object and the JSON; an
// unregistered name gives null, which the null checks after the casts then catch.
// RegisterAnimComponents therefore has to run before Make. One test passes good settings, the
// other bad ones, whose complaints are gathered from the log.
Component* Make(const char* type, GameObject& object, const json& settings) {
    const ComponentRegistry::Factory* factory = ComponentRegistry::FindFactory(type);
    return factory ? (*factory)(object, settings) : nullptr;
}

TEST(AnimComponentsTest, TheRegisteredFactoriesBuildConfiguredComponents) {
    RegisterAnimComponents();
    Application app;
    GameObject* object = GameObject::Create("dialog");

    auto* animator = dynamic_cast<Animator*>(Make("Animator", *object, json::parse(R"({
        "speed": 0.5,
        "controller": {"clips": [{"name": "Open", "length": 0.3}, {"name": "Close", "length": 0.2}]}})")));
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
    // No states are listed in the controller, so each clip has to become a state under its own
    // name.
    EXPECT_TRUE(animator->HasState("Close"));
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "") << "clips only: no state until one is played";
    EXPECT_FLOAT_EQ(animator->ClipLength("Open"), 0.3f);

    auto* animation = dynamic_cast<Animation*>(Make("Animation", *object, json::parse(R"({
        "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Pop", "length": 0.2}],
        "clip": "Pop", "playAutomatically": true})")));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->states().size(), 2u);
    // Automatic play begins with a frame, not in the factory. The step of 0.01 s is far shorter
    // than the 0.2 s clip, so Pop is still playing when checked. Idle comes first in the list, so
    // this also shows that "clip" overrides the first-clip default.
    app.Frame(0.01f);
    EXPECT_TRUE(animation->IsPlaying("Pop"));

    auto* tween = dynamic_cast<TweenAnimation*>(
        Make("TweenAnimation", *object, json::parse(R"({"kind": "fade", "to": 0, "ease": "InOutSine", "id": "Out"})")));
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->kind, TweenAnimation::Kind::Fade);
    EXPECT_EQ(tween->ease, Ease::InOutSine);
    EXPECT_EQ(tween->id, "Out");
}

TEST(AnimComponentsTest, BadSettingsAreLoggedAndTheComponentKeepsItsDefaults) {
    RegisterAnimComponents();
    Application app;
    GameObject* object = GameObject::Create("thing");
    Log::CaptureStart();
    auto* animator =
        dynamic_cast<Animator*>(Make("Animator", *object, json::parse(R"({"controller": 3, "speed": "x"})")));
    auto* animation = dynamic_cast<Animation*>(Make("Animation", *object, json::parse(R"({"clips": {}})")));
    auto* tween = dynamic_cast<TweenAnimation*>(
        Make("TweenAnimation", *object, json::parse(R"({"kind": "wobble", "ease": "Bouncy", "duration": "long"})")));
    // Capture ends before the first ASSERT, since a failed ASSERT leaves the test at once and
    // would leave the capture running.
    const std::string log = Log::CaptureStop();
    ASSERT_TRUE(animator && animation && tween);
    // A rejected setting costs just that setting: the component is still built, and an animator
    // whose controller was refused still has one layer.
    EXPECT_FLOAT_EQ(animator->speed(), 1);
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_TRUE(animation->states().empty());
    EXPECT_EQ(tween->kind, TweenAnimation::Kind::LocalMove);
    EXPECT_DOUBLE_EQ(tween->duration, 0.3);
    // Each message names the offending key or value, so that a template's author can find it.
    for (const char* expected : {"should be a JSON object", "'speed' should be a number", "'clips' should be an array",
                                 "unknown kind 'wobble'", "unknown ease 'Bouncy'", "'duration' should be a number"})
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
}

}  // namespace
}  // namespace engine
