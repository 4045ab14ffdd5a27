// How routines end: stopping, owners going away, nesting, exceptions, and the frames being freed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "engine/routines/SecondsScheduler.h"

namespace engine {
namespace {

// Counts the locals alive inside routine frames, so a test can see a frame being destroyed.
struct Local {
    // Keeps a reference, so the counter has to outlive the routine frame that holds this local.
    explicit Local(int& count) : live(count) { ++live; }
    // A copy would lower the count without ever having raised it.
    Local(const Local&) = delete;
    ~Local() { --live; }
    int& live;
};

class RoutineLifecycleTest : public ::testing::Test {
protected:
    // Waits a frame at a time, counting the resumptions, until stopped.
    Routine Ticker(int& ticks) {
        // The loop below never ends, so this local dies only when the frame itself is destroyed.
        // That makes the count a measure of frames still held.
        Local local(live);
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }

    Application app;
    int live = 0;
};

TEST_F(RoutineLifecycleTest, StoppedRoutinesNeverResumeAndTheirFramesAreFreed) {
    int byHandle = 0, byTag = 0, byOwner = 0, untouched = 0;
    GameObject* owner = GameObject::Create("owner");
    RoutineHandle handle = Routines::Start(nullptr, Ticker(byHandle));
    Routines::Start(nullptr, Ticker(byTag), "tagged");
    Routines::Start(owner, Ticker(byOwner));
    Routines::Start(nullptr, Ticker(untouched), "other");
    // No frame has run yet: starting a routine runs its body at once, up to the first wait.
    EXPECT_EQ(live, 4);
    app.Frame(0.01f);

    handle.Stop();
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(Routines::StopTag("tagged"), 1);
    EXPECT_EQ(Routines::StopAll(owner), 1);
    EXPECT_EQ(live, 1) << "stopped outside a pass, the frames go at once";
    for (int i = 0; i < 3; ++i) app.Frame(0.01f);
    // Each stopped ticker keeps the one tick from before the stop; the untouched one has 1 + 3.
    EXPECT_EQ(byHandle, 1);
    EXPECT_EQ(byTag, 1);
    EXPECT_EQ(byOwner, 1);
    EXPECT_EQ(untouched, 4);
    EXPECT_TRUE(Routines::Instance()->IsRunning("other"));
}

TEST_F(RoutineLifecycleTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    std::vector<std::string> steps;
    RoutineHandle self;
    // The handle is assigned only after Start returns, and Start already runs the body up to its
    // first wait. The body may therefore use the handle only after that wait.
    self = Routines::Start(nullptr, [&]() -> Routine {
        co_await NextFrame();
        // Stopping from inside does not cut the body short: the next statement still runs, and the
        // wait after it is never resumed.
        self.Stop();
        steps.push_back("after stop");
        co_await NextFrame();
        steps.push_back("never");
    });
    app.Frame(0.01f);
    app.Frame(0.01f);
    EXPECT_EQ(steps, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(self.running());
}

TEST_F(RoutineLifecycleTest, OwnersThatGoAwayEndTheirRoutines) {
    struct Case {
        const char* what;
        bool secondsScheduler;
        void (*loseOwner)(GameObject*);
        bool keepsRunning;
    };
    // The schedulers differ in one point: an inactive owner ends a routine of Routines but not one
    // of SecondsScheduler. A destroyed owner ends both, and for Routines a parent's fate counts
    // like the owner's own.
    const Case cases[] = {
        {"destroyed", false, [](GameObject* o) { GameObject::Destroy(o); }, false},
        {"parent destroyed now", false, [](GameObject* o) { GameObject::DestroyImmediate(o->parent()); }, false},
        {"deactivated", false, [](GameObject* o) { o->SetActive(false); }, false},
        {"parent deactivated", false, [](GameObject* o) { o->parent()->SetActive(false); }, false},
        {"destroyed, seconds scheduler", true, [](GameObject* o) { GameObject::Destroy(o); }, false},
        {"deactivated, seconds scheduler", true, [](GameObject* o) { o->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* owner = GameObject::Create("owner", parent);
        int ticks = 0;
        c.secondsScheduler ? SecondsScheduler::Start(owner, Ticker(ticks)) : Routines::Start(owner, Ticker(ticks));
        app.Frame(0.01f);
        c.loseOwner(owner);
        app.Frame(0.01f);
        app.Frame(0.01f);
        // One tick comes before the owner is lost, and two more follow only if the routine
        // survives.
        EXPECT_EQ(ticks, c.keepsRunning ? 3 : 1) << c.what;
        EXPECT_EQ(live, c.keepsRunning ? 1 : 0) << c.what;
        // A surviving ticker refers to this pass's tick counter, so it must end before that goes
        // out of scope. It would also spoil the live count of the next case.
        SecondsScheduler::Instance()->StopEvery();
        // Looked up by name because one case has already destroyed the parent, which leaves the
        // local pointer dangling.
        GameObject::DestroyImmediate(GameObject::Find("parent"));
    }
}

TEST_F(RoutineLifecycleTest, NoRoutineStartsOnAnOwnerThatIsGoneOrInactive) {
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    GameObject* dying = GameObject::Create("dying");
    GameObject::Destroy(dying);
    int ticks = 0;
    EXPECT_FALSE(Routines::Start(inactive, Ticker(ticks)).running());
    EXPECT_FALSE(Routines::Start(dying, Ticker(ticks)).running());
    EXPECT_FALSE(SecondsScheduler::Start(dying, Ticker(ticks)).running());
    EXPECT_TRUE(SecondsScheduler::Start(inactive, Ticker(ticks)).running());
    // Only the last start succeeded, and the three refused tickers have left no local alive.
    EXPECT_EQ(live, 1);
}

TEST_F(RoutineLifecycleTest, AnAwaitedRoutineRunsInlineAndHandsBackWhenItEnds) {
    std::vector<std::string> steps;
    // The name is taken by value so that it lives in the routine's frame. A reference would dangle
    // for b, whose temporary string is gone before the routine is awaited.
    auto child = [&](std::string name) -> Routine {
        steps.push_back(name + " begins");
        co_await NextFrame();
        steps.push_back(name + " ends");
    };
    Routines::Start(nullptr, [&]() -> Routine {
        steps.push_back("parent begins");
        co_await child("a");
        steps.push_back("parent after a, frame " + std::to_string(Time::frameCount()));
        Routine b = child("b");
        co_await b;
        steps.push_back("parent ends, frame " + std::to_string(Time::frameCount()));
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "a begins"}));
    app.Frame(0.01f);
    app.Frame(0.01f);
    // The frame that ends a also resumes the parent and begins b, with no frame lost at the
    // handover. Two waits in the children thus take two frames in all.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "a begins", "a ends", "parent after a, frame 1",
                                               "b begins", "b ends", "parent ends, frame 2"}));
}

TEST_F(RoutineLifecycleTest, StoppingAParentFreesTheChildItWaitsIn) {
    int ticks = 0;
    RoutineHandle parent = Routines::Start(nullptr, [&]() -> Routine {
        Local local(live);
        co_await Ticker(ticks);
    });
    app.Frame(0.01f);
    // One local is the parent's, the other belongs to the ticker it is waiting in.
    EXPECT_EQ(live, 2);
    parent.Stop();
    EXPECT_EQ(live, 0);
    app.Frame(0.01f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineLifecycleTest, AwaitingAHandleWaitsUntilThatRoutineEndsOrIsStopped) {
    int ticks = 0;
    RoutineHandle other = Routines::Start(nullptr, Ticker(ticks));
    // With steps of 0.01 the elapsed time is 0.02 after two frames and 0.03 after three, so this
    // ends in frame 3.
    RoutineHandle finite = Routines::Start(nullptr, []() -> Routine { co_await Seconds(0.025); });
    std::vector<int64_t> resumed;
    // The waiting routine runs on the other scheduler, so handles are awaited across the two.
    SecondsScheduler::Start(nullptr, [&]() -> Routine {
        co_await finite;
        resumed.push_back(Time::frameCount());
        co_await other;
        resumed.push_back(Time::frameCount());
        co_await other;  // already ended: goes on at once
        resumed.push_back(Time::frameCount());
    });
    for (int i = 0; i < 4; ++i) app.Frame(0.01f);
    // Stopped between frames 4 and 5, so the waiter notices in frame 5 and passes both remaining
    // waits there.
    other.Stop();
    app.Frame(0.01f);
    EXPECT_EQ(resumed, (std::vector<int64_t>{3, 5, 5}));
}

TEST_F(RoutineLifecycleTest, AnExceptionIsLoggedAndEndsOnlyItsRoutine) {
    Log::CaptureStart();
    int ticks = 0;
    Routines::Start(nullptr, Ticker(ticks));
    bool caught = false;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("child broke");
    };
    Routines::Start(
        nullptr,
        [&]() -> Routine {
            try {
                // An exception in an awaited routine surfaces here in the parent, in frame 1, and
                // can be caught like one from a plain call.
                co_await failing();
            } catch (const std::runtime_error&) {
                caught = true;
            }
            // Nothing catches this one: it throws in frame 2 and ends the parent, and the log
            // names the parent's tag.
            co_await failing();
        },
        "faulty");
    bool afterThrow = false;
    Routines::Start(
        nullptr,
        [&]() -> Routine {
            // The condition holds a reference to this counter, which stays valid because it lives
            // in the suspended routine's frame.
            int checks = 0;  // false where the routine awaits, throws at the scheduler's first check
            co_await Until([&checks]() -> bool {
                if (checks++ > 0) throw std::runtime_error("condition broke");
                return false;
            });
            afterThrow = true;
        },
        "faulty condition");
    for (int i = 0; i < 3; ++i) app.Frame(0.01f);
    const std::string log = Log::CaptureStop();
    EXPECT_TRUE(caught);
    // A throwing condition does not resume the body; the routine is dropped where it waits.
    EXPECT_FALSE(afterThrow);
    EXPECT_NE(log.find("routine 'faulty' ended by an exception: child broke"), std::string::npos) << log;
    EXPECT_NE(log.find("routine 'faulty condition' stopped: its wait condition threw: condition broke"),
              std::string::npos)
        << log;
    // The ticker beside the two failing routines misses none of the three frames, and it is the
    // only one left running.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Routines::Instance()->runningCount(), 1u);
}

TEST_F(RoutineLifecycleTest, WaitForCallsBackOnceUnlessItsOwnerIsGone) {
    GameObject* owner = GameObject::Create("owner");
    int plain = 0, owned = 0, stopped = 0;
    Routines::WaitFor(0.03, [&] { ++plain; });
    Routines::WaitFor(
        0.03, [&] { ++owned; }, owner);
    SecondsScheduler::WaitFor(
        0.03, [&] { ++stopped; }, nullptr, "cancel");
    // Short of the 0.03 wait, so nothing has fired when the owner is destroyed and the tag
    // stopped. The next frame reaches 0.04, and the two after it would show a second call.
    app.Frame(0.02f);
    GameObject::Destroy(owner);
    SecondsScheduler::StopTag("cancel");
    for (int i = 0; i < 3; ++i) app.Frame(0.02f);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(stopped, 0);
}

TEST(RoutineShutdownTest, RoutinesStillWaitingWhenTheApplicationEndsAreFreed) {
    // Declared outside the inner scope, so the locals destroyed along with the application still
    // have a counter to lower.
    int live = 0;
    {
        Application app;
        GameObject* owner = GameObject::Create("owner");
        auto waiting = [&live]() -> Routine {
            Local local(live);
            // Far longer than the single 0.01 frame, so both routines are still waiting when the
            // application goes.
            co_await Seconds(100);
        };
        Routines::Start(owner, waiting());
        SecondsScheduler::Start(nullptr, waiting());
        app.Frame(0.01f);
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
