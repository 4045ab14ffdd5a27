// The log-only reporter writes its lines to the debug log and nothing to the analytics file.
#include <gtest/gtest.h>

#include <functional>

#include "sdk/bus/UmengEvent.h"
#include "tests/sdk/analytics/AnalyticsRun.h"
#include "tests/support/LogCapture.h"

namespace {

using VantorGame::UmengEvent;

// Runs the event calls on the analytics fixture and checks two outputs: the exact debug line of
// each call, and that the fixture's recorded lines are still empty after all of them. A table
// pairs each call with its text, so one loop covers an event with a label, one without, and the
// three level calls.
class UmengEventTest : public fhtest::AnalyticsRun {};

TEST_F(UmengEventTest, EachOperationWritesOnlyItsDebugLine) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { UmengEvent::UmengOnEvent(UmengEvent::GAME_START_NORMAL, "Winning Deal"); },
         "============umeng onevent: game_start_normal:Winning Deal============="},
        {[] { UmengEvent::UmengOnEvent(UmengEvent::STATS_OPEN); },
         "============umeng onevent: stats_open============="},
        {[] { UmengEvent::UmengStartLevel("n12"); }, "UmengStartLevel umengid: n12"},
        {[] { UmengEvent::UmengFinishLevel("d10042"); }, "UmengFinishLevel umengid: d10042"},
        {[] { UmengEvent::UmengFailLevel("r20001"); }, "UmengFailLevel umengid: r20001"},
    };
    for (const auto& [send, line] : cases) {
        // A new capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        LogCapture log;
        send();
        EXPECT_TRUE(log.Has(std::string("[Fernhollow] [debug:STAT_INFO] ") + line)) << log.Text();
    }
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
