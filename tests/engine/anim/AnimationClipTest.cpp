// Clips as data: reading them from JSON, sampling poses, and which events a stretch of time passes.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// Checks clips without any player: the tests parse or fill in an AnimationClip and call it
// directly, and no frame is run. Sampling writes a pose straight to an object tree, parsing drops
// bad parts while keeping the rest, and EventsBetween picks the events that a stretch of time
// passes. The fixture's Application exists before each test body creates its objects.
class AnimationClipTest : public ::testing::Test {
protected:
    Application app;
};

TEST_F(AnimationClipTest, SamplesEveryKindOfCurveOnTheObjectAndItsChildren) {
    auto clip = AnimationClip::FromJson(json::parse(R"({
        "name": "Open",
        "curves": [
            {"property": "position", "keys": [[0, [0, -100]], [0.5, [10, 0]]]},
            {"path": "Panel", "property": "scale", "keys": [[0, 0.5], [0.25, 1.5], [0.5, 1]]},
            {"path": "Panel/Badge", "property": "rotation", "keys": [[0, 0], [0.5, 90]], "interpolation": "step"},
            {"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
            {"path": "Panel/Badge", "property": "active", "keys": [[0, false], [0.3, true]]}
        ],
        "events": [{"time": 0.5, "name": "Opened"}]
    })"));
    ASSERT_TRUE(clip);
    // The JSON gives no length; the latest key and the event both lie at 0.5.
    EXPECT_FLOAT_EQ(clip->length, 0.5f) << "the last key or event sets the length";
    GameObject* root = GameObject::Create("root");
    root->transform()->SetLocalPosition({0, 0, 7});
    GameObject* panel = GameObject::Create("Panel", root);
    // The alpha curve needs something on Panel that implements AlphaTarget, and this component
    // lets the written value be read back.
    auto* alpha = panel->AddComponent<test::FakeAlpha>();
    GameObject* badge = GameObject::Create("Badge", panel);

    // At 0.25 the position is halfway between its keys: x = 5, y = -50. Scale sits exactly on its
    // middle key, and Badge is still before its switch at 0.3, so it is turned off.
    clip->Sample(*root, 0.25);
    EXPECT_EQ(root->transform()->localPosition(), (Vector3{5, -50, 7})) << "z has no keys and is kept";
    EXPECT_EQ(panel->transform()->localScale(), (Vector3{1.5f, 1.5f, 1})) << "a number scales x and y";
    EXPECT_FLOAT_EQ(badge->transform()->localRotation(), 0) << "a step curve holds the earlier key";
    EXPECT_FLOAT_EQ(alpha->value, 0.5f);
    EXPECT_FALSE(badge->activeSelf());

    clip->Sample(*root, 9);  // past the end: held at the last keys
    EXPECT_EQ(root->transform()->localPosition(), (Vector3{10, 0, 7}));
    EXPECT_FLOAT_EQ(badge->transform()->localRotation(), 90);
    // Badge was inactive when this second sample began, so the path lookup must find inactive
    // children too, or the object could never be switched back on.
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(AnimationClipTest, MalformedPartsAreLoggedAndLeftOut) {
    Log::CaptureStart();
    auto clip = AnimationClip::FromJson(json::parse(R"({
        "name": "Broken", "loop": "yes", "length": 2,
        "curves": [
            {"property": "colour", "keys": [[0, 1]]},
            {"property": "position.x", "keys": [[0, "far"]]},
            {"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3]]]},
            {"property": "scale.y", "keys": []},
            {"property": "position.y", "keys": [[1, 4], [0, 2]]}
        ],
        "events": [{"time": -1, "name": "x"}, {"name": "y"}, {"time": 5, "name": "late"}]
    })"));
    const std::string log = Log::CaptureStop();
    ASSERT_TRUE(clip);
    // "yes" is not a boolean, so loop falls back to false and the clip is still returned.
    EXPECT_FALSE(clip->loop);
    // Four of the five curves are dropped: unknown property, text as a value, mixed key sizes, no
    // keys. The one left lists its keys as 1 then 0, which shows the sorting.
    ASSERT_EQ(clip->curves.size(), 1u);
    EXPECT_EQ(clip->curves[0].property, AnimationClip::Property::PositionY);
    EXPECT_FLOAT_EQ(clip->curves[0].keys.front().time, 0) << "keys are sorted by time";
    // The event at -1 and the one without a time are dropped; "late" is kept, moved from 5 to the
    // length of 2.
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_FLOAT_EQ(clip->events[0].time, 2) << "an event past the end moves to the end";
    for (const char* expected : {"unknown property 'colour'", "'loop' should be true or false",
                                 "mixes keys of two and three values", "has no keys"})
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
    // A root that is not an object leaves nothing to keep, so here the result is null instead of a
    // partial clip.
    EXPECT_EQ(AnimationClip::FromJson(json::array()), nullptr);
}

TEST_F(AnimationClipTest, EventsBetweenTwoTimes) {
    AnimationClip clip;
    clip.length = 1;
    // One event lies on each end, because those are the times where a wrap or a shared border
    // could lose or repeat an event.
    clip.events = {{0, "start"}, {0.5f, "middle"}, {1, "end"}};
    struct Case {
        bool loop;
        double from, to;
        // Whether an event exactly at from counts. Stretches laid end to end pass false, so an
        // event on the border is heard once, with the stretch that ends there.
        bool includeFrom;
        std::vector<std::string> expected;
    };
    // The end of a stretch counts, its start by choice. Looping from 0.6 to 2.2 passes 1, 1.5 and
    // 2, and each wrap gives "end" before "start". From 1.0 to 1.2 gives nothing, as both events
    // at the wrap belong to the stretch before.
    const Case cases[] = {
        {false, 0, 0.4, true, {"start"}},     {false, 0, 0.4, false, {}},
        {false, 0.4, 0.5, false, {"middle"}}, {false, 0.5, 0.6, false, {}},
        {false, 0.6, 1.7, false, {"end"}},    {true, 0.6, 2.2, false, {"end", "start", "middle", "end", "start"}},
        {true, 1.0, 1.2, false, {}},          {false, 0.3, 0.3, true, {}},
    };
    for (const Case& c : cases) {
        clip.loop = c.loop;
        // The pointers refer into clip.events, so the list must not change while they are in use.
        std::vector<const AnimationClip::Event*> out;
        clip.EventsBetween(c.from, c.to, c.includeFrom, out);
        std::vector<std::string> names;
        for (auto* e : out) names.push_back(e->name);
        EXPECT_EQ(names, c.expected) << (c.loop ? "loop " : "") << c.from << " to " << c.to;
    }
}

}  // namespace
}  // namespace engine
