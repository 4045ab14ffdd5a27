// The unfinished game's reminder in the real program: pending after leaving a started game,
// cancelled on return, delivered when the clock passes three hours, logged as missed at a later start.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "tests/support/FileText.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class ReminderRunTest : public ProgramFolderTest {
protected:
    ProgramRun Run(const std::string& script, const std::string& start = "2026-06-01T08:00:00Z") {
        return RunScript(script, {"--size", "720x1280", "--log-level", "info", "--seed", "5", "--start-time", start});
    }
    std::string Read(const char* name) const { return fhtest::FileText(data() / name); }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// The stock at 720 x 1280: a tap turns a card, so the game has started.
constexpr const char* kMove = "tap 669 163\nwait 1\n";

TEST_F(ReminderRunTest, PendingWhileAwayCancelledOnReturnDeliveredAfterThreeHours) {
    auto run = Run(std::string("wait 4\n") + kMove +
                   "background\nwait 1\nscreenshot away.png\nforeground\nwait 1\nscreenshot back.png\n"
                   "background\nclock 10801\nwait 1\nscreenshot due.png\nforeground\nwait 1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Count(run.log, "notifications: 10002 scheduled in 10800 s"), 3u) << run.log;  // twice away, at quit
    EXPECT_EQ(Count(run.log, "notifications: 10002 cancelled"), 1u) << run.log;
    EXPECT_EQ(Count(run.log, "notifications: 10002 delivered: Fernhollow Solitaire: "), 1u) << run.log;
    const std::string shown = Read("notifications.jsonl");
    EXPECT_EQ(Count(shown, "\"shown\":1"), 1u) << shown;
    EXPECT_NE(shown.find("\"id\":10002"), std::string::npos) << shown;
    // The quit left one reminder pending.
    EXPECT_EQ(Count(Read("notifications_pending.json"), "\"id\":10002"), 1u);

    // The run ended near 11:00 by its clock; at 15:00 the program starts again: the reminder fell
    // due while it was not running.
    auto later = Run("wait 2\nquit\n", "2026-06-01T15:00:00Z");
    ASSERT_EQ(later.exitCode, 0) << later.log;
    EXPECT_NE(later.log.find("notifications: 10002 fell due while the program was not running (missed)"),
              std::string::npos)
        << later.log;
    EXPECT_EQ(Count(Read("notifications.jsonl"), "\"missed\":1"), 1u);
}

TEST_F(ReminderRunTest, NoReminderWithoutAStartedGame) {
    // Left before the first deal is on the table: nothing to remind of.
    auto run = Run("wait 0.3\nbackground\nwait 1\nforeground\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("notifications: 10002 scheduled"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace e2e
