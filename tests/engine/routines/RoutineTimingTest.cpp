// When each kind of wait resumes, relative to the frame's phases and to the frame deltas.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "engine/routines/SecondsScheduler.h"

namespace engine {
namespace {

TEST(RoutineSecondsTest, SecondsEndOnTheFirstLaterFrameWhoseAccumulatedTimeReachesTheWait) {
    struct Case {
        float dt;
        double seconds;
        float timeScale;
        bool real;
        int frame;  // the frame that resumes, counting frames after the start
    };
    // With frames of 0.1 s a wait of 0.25 gathers 0.1, 0.2, 0.3 and ends on frame 3. At half speed
    // 0.05 s counts as 0.025, so 0.2 takes 8 frames, while RealSeconds ignores the scale and takes
    // 4, even at scale 0. A wait of 0 still takes one frame. 0.7f lies just below the double 0.7,
    // yet one frame must do, so the comparison has to absorb float rounding.
    const Case cases[] = {
        {0.05f, 0.2, 1, false, 4},      {0.1f, 0.25, 1, false, 3}, {0.7f, 0.7, 1, false, 1},
        {1 / 60.0f, 0.2, 1, false, 12}, {0.3f, 0.0, 1, false, 1},  {0.05f, 0.2, 0.5f, false, 8},
        {0.05f, 0.2, 0.5f, true, 4},    {0.05f, 0.2, 0, true, 4},
    };
    for (const Case& c : cases) {
        Application local;  // a fresh clock for each case
        Time::SetTimeScale(c.timeScale);
        int resumedAt = -1;
        Routines::Start(nullptr, [&]() -> Routine {
            co_await (c.real ? RealSeconds(c.seconds) : Seconds(c.seconds));
            resumedAt = static_cast<int>(Time::frameCount());
        });
        // The cap of 30 frames turns a wait that never ends into a failed check with -1 rather
        // than a hang.
        for (int f = 1; f <= 30 && resumedAt < 0; ++f) local.Frame(c.dt);
        EXPECT_EQ(resumedAt, c.frame) << "dt " << c.dt << " wait " << c.seconds << " scale " << c.timeScale
                                      << (c.real ? " real" : "");
    }
}

TEST(RoutineWakeTest, TheSoonestWaitTellsARestingLoopWhenToWake) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<RoutineWait()> wait;
        float timeScale;
        double due;  // seconds of real time
    };
    // Game time is divided by the scale: 0.5 s at scale 0.5 is due in 1.0 real second, while
    // RealSeconds(2) stays 2. A due time of 0 leaves the loop no rest.
    const Case cases[] = {
        {"seconds of game time", [] { return Seconds(0.5); }, 1, 0.5},
        {"at half speed", [] { return Seconds(0.5); }, 0.5f, 1.0},
        {"real seconds", [] { return RealSeconds(2); }, 0.5f, 2.0},
        {"a poll keeps the loop asleep", [] { return PollSeconds(0.15); }, 1, kNever},
        {"the next frame", [] { return NextFrame(); }, 1, 0},
        {"a condition is looked at every frame", [] { return Until([] { return false; }); }, 1, 0},
    };
    for (const Case& c : cases) {
        Application local;
        Time::SetTimeScale(c.timeScale);
        EXPECT_EQ(local.SecondsUntilDue(), kNever) << c.what;
        bool resumed = false;
        Routines::Start(nullptr, [&]() -> Routine {
            co_await c.wait();
            resumed = true;
        });
        // No frame has run yet, so Start itself must have carried the routine to its first wait.
        // Infinity is compared for equality because the difference of two infinities is NaN.
        if (c.due == kNever)
            EXPECT_EQ(local.SecondsUntilDue(), kNever) << c.what;
        else
            EXPECT_NEAR(local.SecondsUntilDue(), c.due, 1e-6) << c.what;
        Time::SetTimeScale(1);
    }
    // A poll that is due still ends at the next frame that runs.
    Application local;
    int polls = 0;
    Routines::Start(nullptr, [&]() -> Routine {
        for (;;) {
            co_await PollSeconds(0.15);
            ++polls;
        }
    });
    // One second spans six whole intervals of 0.15, yet the count is 1: missed polls are not made
    // up.
    local.Frame(1.0f);
    EXPECT_EQ(polls, 1);
}

// Collects notes in the order they happen, so a test can compare a whole run with one list. The
// members are public because the tests' local Behaviours reach Note through a RoutineTimingTest
// pointer, which protected access would not allow.
class RoutineTimingTest : public ::testing::Test {
public:
    RoutineTimingTest() {
        // These marks show in which phase a routine's note fell. The init-capture gives each
        // system its own copy of the text.
        for (auto [phase, name] : {std::pair{FramePhase::Update, "update"}, std::pair{FramePhase::LateUpdate, "late"}})
            app.AddSystem(
                phase, [this, name = std::string(name)] { Note(name); }, 100);
    }
    void Note(const std::string& what) { journal.push_back(std::to_string(Time::frameCount()) + ":" + what); }

    Application app;
    std::vector<std::string> journal;
};

TEST_F(RoutineTimingTest, NextFrameStartedInUpdateResumesInTheRoutinesPhaseOfTheNextFrame) {
    class Starter : public Behaviour {
    public:
        explicit Starter(RoutineTimingTest* t) : test(t) {}
        void Update() override {
            if (Time::frameCount() != 1) return;
            // The lambda copies the test pointer instead of capturing this, so resuming does not
            // go through the Starter.
            Routines::Start(gameObject(), [t = test]() -> Routine {
                t->Note("begin");
                co_await NextFrame();
                t->Note("resumed");
                co_await NextFrame();
                t->Note("again");
            });
        }
        RoutineTimingTest* test;
    };
    GameObject::Create("starter")->AddComponent<Starter>(this);
    for (int i = 0; i < 3; ++i) app.Frame(0.016f);
    // "begin" precedes the update mark because Start runs the body up to its first wait at once,
    // inside Update. Both resumptions fall after the update mark and before the late one.
    EXPECT_EQ(journal, (std::vector<std::string>{"1:begin", "1:update", "1:late", "2:update", "2:resumed", "2:late",
                                                 "3:update", "3:again", "3:late"}));
}

TEST_F(RoutineTimingTest, FixedStepResumesInTheNextFixedStep) {
    // The fixed step is 0.02 s. Frames of 0.01 s run a step every other frame; 0.04 s runs two.
    class Stepper : public Behaviour {
    public:
        explicit Stepper(RoutineTimingTest* t) : test(t) {}
        void FixedUpdate() override {
            ++steps;
            test->Note("fixed" + std::to_string(steps));
            if (steps != 2) return;
            Routines::Start(gameObject(), [t = test]() -> Routine {
                co_await FixedStep();  // begun inside step 2: resumes in step 3
                t->Note("step-wait-1");
                co_await FixedStep();
                t->Note("step-wait-2");
            });
        }
        RoutineTimingTest* test;
        int steps = 0;
    };
    GameObject::Create("stepper")->AddComponent<Stepper>(this);
    app.Frame(0.02f);  // step 1
    app.Frame(0.04f);  // steps 2 and 3
    app.Frame(0.01f);  // no step
    app.Frame(0.01f);  // step 4
    std::vector<std::string> steps;
    for (const auto& j : journal)
        if (j.find("update") == std::string::npos && j.find("late") == std::string::npos) steps.push_back(j);
    // Step 3 runs in the same frame as step 2, and its FixedUpdate note comes before the
    // routine's: a wait for a step resumes after the Behaviour's own work in that step.
    EXPECT_EQ(steps, (std::vector<std::string>{"1:fixed1", "2:fixed2", "2:fixed3", "2:step-wait-1", "4:fixed4",
                                               "4:step-wait-2"}));

    // Begun outside a fixed step, the wait ends in the next step to run.
    int resumed = -1;
    Routines::Start(nullptr, [&]() -> Routine {
        co_await FixedStep();
        resumed = static_cast<int>(Time::frameCount());
    });
    // Frame 5 only gathers 0.01 s, so no step runs; frame 6 completes the 0.02 s.
    app.Frame(0.01f);
    EXPECT_EQ(resumed, -1);
    app.Frame(0.01f);
    EXPECT_EQ(resumed, 6);
}

TEST_F(RoutineTimingTest, ConditionsAreCheckedAtOnceAndThenAtEachPass) {
    bool flag = true;
    std::vector<int> seen;
    Routines::Start(nullptr, [&]() -> Routine {
        co_await Until([&] { return flag; });  // already true: goes on without a frame
        seen.push_back(0);
        co_await While([&] { return flag; });
        seen.push_back(static_cast<int>(Time::frameCount()));
        co_await Until([&] { return flag; });
        seen.push_back(static_cast<int>(Time::frameCount()));
    });
    EXPECT_EQ(seen, std::vector<int>{0});
    app.Frame(0.01f);
    flag = false;
    app.Frame(0.01f);
    app.Frame(0.01f);
    flag = true;
    app.Frame(0.01f);
    // The flag is still true in frame 1, so While holds; frame 2 finds it false and notes 2. Until
    // then waits through frame 3 and ends in frame 4, once the flag is true again.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 4}));
}

TEST_F(RoutineTimingTest, TheSecondsSchedulerRunsAfterThePerFrameOneWithItsOwnTags) {
    // Started first but expected to resume second: the order comes from the schedulers, not from
    // the order of the Start calls.
    SecondsScheduler::Start(
        nullptr,
        [this]() -> Routine {
            co_await NextFrame();
            Note("seconds");
        },
        "shared");
    Routines::Start(
        nullptr,
        [this]() -> Routine {
            co_await NextFrame();
            Note("frame");
        },
        "shared");
    SecondsScheduler::Start(
        nullptr,
        [this]() -> Routine {
            co_await Seconds(0.01);
            Note("never");
        },
        "other");
    // StopTag returns how many routines it stopped. The tag "other" exists only in the seconds
    // scheduler, so the second call finds none, and "never" stays out of the journal.
    EXPECT_EQ(SecondsScheduler::StopTag("other"), 1);
    EXPECT_EQ(Routines::StopTag("other"), 0);
    app.Frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"1:update", "1:frame", "1:seconds", "1:late"}));
}

}  // namespace
}  // namespace engine
