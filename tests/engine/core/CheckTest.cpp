// The invariant check names its place and stops; a recoverable error is one warning line.
#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

TEST(CheckDeathTest, AFailedCheckLogsFileLineAndConditionThenAborts) {
    const int piles = 13;
    EXPECT_DEATH(FH_CHECK(piles == 14, "the table has fourteen piles"),
                 "CheckTest.cpp:[0-9]+: check failed: piles == 14 \\(the table has fourteen piles\\)");
    FH_CHECK(piles == 13, "never fails");
}

TEST(CheckTest, RecoverWritesOneWarningNamingTheArea) {
    LogCapture log;
    Check::Recover("settings", "stored \"{}\" {} is outside {}..{}, using {}", "style", -1, 0, 1, 0);
    EXPECT_EQ(log.Text(), "warning settings: stored \"style\" -1 is outside 0..1, using 0\n");
}

}  // namespace
}  // namespace engine
