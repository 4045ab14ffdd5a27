// The animator: states per layer, Play with a start time, triggers and transitions, ends, speed and timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// A dialog-like controller: Idle (looping), Open (0.5 s, then Idle), Shake on a trigger from Idle,
// Close from any state, and a second layer that turns a badge.
const char* kController = R"({
    "clips": [
        {"name": "Idle", "loop": true, "length": 1, "curves": [{"property": "position.y", "keys": [[0, 0], [1, 10]]}],
         "events": [{"time": 0, "name": "IdleBegins"}]},
        {"name": "UIOpen", "curves": [{"property": "position.x", "keys": [[0, 0], [0.5, 100]]}],
         "events": [{"time": 0.25, "name": "Half"}, {"time": 0.5, "name": "Opened"}]},
        {"name": "Shake", "length": 0.2, "curves": [{"property": "rotation", "keys": [[0, 0], [0.2, 20]]}]},
        {"name": "Close", "length": 0.4, "curves": [{"property": "position.x", "keys": [[0, 100], [0.4, 0]]}]},
        {"name": "Spin", "loop": true, "length": 1,
         "curves": [{"path": "Badge", "property": "rotation", "keys": [[0, 0], [1, 360]]}]}
    ],
    "layers": [
        {"name": "Base", "default": "Idle",
         "states": ["Idle", {"name": "Open", "clip": "UIOpen", "next": "Idle"}, "Shake",
                    {"name": "Close", "speed": 2}, {"name": "Empty", "clip": "", "next": "Idle"}],
         "transitions": [{"from": "Idle", "trigger": "Poke", "to": "Shake"}, {"trigger": "Close", "to": "Close"}]},
        {"name": "Badge", "default": "", "states": ["Spin"]}
    ]
})";

// Drives the dialog controller above through Play, triggers and plain frames, and watches states,
// poses, events and ends. The base layer starts in Idle by itself, while the Badge layer stays
// empty until something is played on it. Ends are recorded as "layer:state", so one list shows
// both what ended and in which order across layers. Events go to the recorder on the same object.
// Most checks follow from 0.1 s frames against the clip lengths.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        root = GameObject::Create("dialog");
        // Spin's curve has the path "Badge", so a child of that name must exist for it to turn.
        GameObject::Create("Badge", root);
        recorder = root->AddComponent<test::EventRecorder>();
        animator = root->AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(json::parse(kController)));
        animator->AddEndListener(
            [this](int layer, const std::string& state) { ends.push_back(std::to_string(layer) + ":" + state); });
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) app.Frame(dt);
    }
    float x() const { return root->transform()->localPosition().x; }

    Application app;
    GameObject* root = nullptr;
    test::EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> ends;
};

TEST_F(AnimatorTest, PlayedStateCountsFromTheNextFrameAndGoesOnToNextAtItsEnd) {
    // Calls Play from inside a frame, where the animator's own pass is still to come; the other
    // tests call it between frames.
    class PlaysOnFrameTwo : public Behaviour {
    public:
        void Update() override {
            // Frame 1 is left alone so that the default state gets going before it is replaced.
            if (Time::frameCount() == 2) GetComponentOwner()->GetComponent<Animator>()->Play("Open", 0, 0);
        }
        GameObject* GetComponentOwner() const { return gameObject(); }
    };
    root->AddComponent<PlaysOnFrameTwo>();
    Frames(1);
    // Drops the IdleBegins heard in frame 1, leaving just what Open and its successor send.
    recorder->heard.clear();
    Frames(1);  // Play in Update of frame 2: the first pose is written, the time stands
    auto info = animator->GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Open");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(x(), 0);
    // Four frames make 0.4 of 0.5 s: normalized time 0.8, x = 80, and the event at 0.25 passed.
    // Had the frame of the Play counted, Open would be over by now.
    Frames(4);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.8f, 1e-5);
    EXPECT_NEAR(x(), 80, 1e-3);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"Half"});
    Frames(1);  // reaches 0.5: the end, then Idle from its start
    // Idle moves y alone, so x keeps the last value that Open wrote.
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_EQ(ends, std::vector<std::string>{"0:Open"});
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Idle");
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Half", "Opened"}));
    // Idle was entered with no time left over, so its event at 0 is heard with the first frame
    // that moves it.
    Frames(1);
    EXPECT_EQ(recorder->heard.back(), "IdleBegins");
}

TEST_F(AnimatorTest, PlayWithoutATimeKeepsAStateThatIsAlreadyPlaying) {
    animator->Play("Open", 0, 0);
    // Played between frames, so all three count: 0.3 of 0.5 s is 0.6.
    Frames(3);
    animator->Play("Open");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-5);
    // The start time is a fraction of the clip, not seconds, and it restarts even a state that is
    // already playing. The new time can be read before any frame has run.
    animator->Play("Open", -1, 0.5f);  // layer -1 finds the state's layer
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    Log::CaptureStart();
    EXPECT_FALSE(animator->Play("Nowhere"));
    // Spin exists, but on layer 1; naming a layer limits the search to it.
    EXPECT_FALSE(animator->Play("Spin", 0));
    EXPECT_NE(Log::CaptureStop().find("no state 'Nowhere'"), std::string::npos);
}

TEST_F(AnimatorTest, TriggersTakeTransitionsAndStaySetUntilUsed) {
    Frames(1);
    animator->SetTrigger("Close");  // from any state
    animator->SetTrigger("Poke");   // only from Idle: stays set
    // Idle is playing, so both triggers have a matching transition, and Poke's is listed first.
    // The expected result is that Close is taken and uses up its own trigger alone.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Close");
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    EXPECT_TRUE(animator->IsTriggerSet("Poke"));
    Frames(3);  // Close lasts 0.4 s at speed 2: ends after two frames; it has no next state
    EXPECT_EQ(ends, std::vector<std::string>{"0:Close"});
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Close");
    EXPECT_FLOAT_EQ(x(), 0) << "an ended clip holds its last pose";
    // The time of an ended state without a next one runs on past 1, while its end is reported once
    // and its pose stays.
    EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, 1);

    animator->Play("Idle", 0, 0);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Shake") << "the waiting trigger fires from Idle";
    animator->ResetTrigger("Poke");
    animator->SetTrigger("Poke");
    // Set and reset with no frame between, so no transition can see the trigger and Idle has to
    // stay.
    animator->ResetTrigger("Poke");
    animator->Play("Idle", 0, 0);
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeButShowsTheFirstFrame) {
    // 55 is a value Open never starts from, so reading 0 later proves that the first pose was
    // written although time stood still.
    root->transform()->SetLocalPosition({55, 0, 0});
    animator->SetSpeed(0);
    animator->Play("Open", 0, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
    EXPECT_TRUE(ends.empty());
    animator->SetSpeed(1);
    // Five frames at normal speed make exactly the 0.5 s of Open, so none of the frozen frames may
    // have counted.
    Frames(5);
    EXPECT_EQ(ends, std::vector<std::string>{"0:Open"});
}

TEST_F(AnimatorTest, LayersPlayTheirOwnStatesAndLoopingClipsEndAtEachWrap) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetCurrentStateInfo(1).name, "") << "a clips-only or default-less layer waits for Play";
    animator->Play("Spin", 1, 0);
    Frames(25);  // 2.5 s of Spin and of Idle: two wraps each
    GameObject* badge = root->FindChild("Badge");
    // 2.5 turns leave half a turn, 180 degrees.
    EXPECT_NEAR(badge->transform()->localRotation(), 180, 1e-2);
    // Both clips are 1 s long and wrap in the same frames; layer 0 reports before layer 1 each
    // time.
    EXPECT_EQ(ends, (std::vector<std::string>{"0:Idle", "1:Spin", "0:Idle", "1:Spin"}));
}

TEST_F(AnimatorTest, AStateWithoutMotionEndsAtOnceAndHandsOnItsTime) {
    animator->Play("Empty", 0, 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
    // Empty has no clip, so it ends in the first frame using none of the 0.1 s. Idle gets both
    // frames, 0.2 of its 1 s; had Empty swallowed a frame it would be 0.1.
    Frames(2);
    EXPECT_EQ(ends, std::vector<std::string>{"0:Empty"});
    auto info = animator->GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Idle");
    EXPECT_NEAR(info.normalizedTime, 0.2f, 1e-5) << "Idle took the whole first frame";
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndClipLengthsAreLookedUpByName) {
    animator->Play("Open", 0, 0);
    Frames(2);
    animator->SetEnabled(false);
    // The three disabled frames add nothing: 0.2 s before and 0.1 s after give 0.3 of 0.5 s, or
    // 0.6.
    Frames(3);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-5);
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-5);

    EXPECT_FLOAT_EQ(animator->ClipLength("UIOpen"), 0.5f);
    EXPECT_FLOAT_EQ(animator->ClipLength("Open"), 0) << "a state's name is not a clip's";
    // Without a controller the lookup gives 0, the same as for an unknown clip.
    Animator bare;
    EXPECT_FLOAT_EQ(bare.ClipLength("UIOpen"), 0);
}

TEST_F(AnimatorTest, AListenerMayPlayAnotherStateOrDestroyTheObject) {
    // Runs beside the fixture's own end listener. Changing state inside the callback means the
    // animator must not go on with the state it held before the call.
    animator->AddEndListener([this](int, const std::string& state) {
        if (state == "Shake") animator->Play("Close", 0, 0);
    });
    animator->Play("Shake", 0, 0);
    // Shake ends after two frames; the third already belongs to Close, which lasts two frames at
    // its speed of 2.
    Frames(3);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Close");

    // From the first event on, root, animator and recorder point at destroyed objects, so the rest
    // of the test may look the dialog up by name but not touch them.
    animator->AddEventListener([this](const std::string&) { GameObject::DestroyImmediate(root); });
    animator->Play("Open", 0, 0);
    Frames(5);  // "Half" destroys the dialog in the middle of the animator's pass
    EXPECT_EQ(GameObject::Find("dialog"), nullptr);
}

}  // namespace
}  // namespace engine
