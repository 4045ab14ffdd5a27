// The real program's developer panel: Ctrl+Shift+D opens it only with --developer, the typed test
// switches reach the store through the panel's commit button, and the next start shows them; its
// Delete Everything, once confirmed, leaves the program with an empty store.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Runs one script to its end on the store in dir/data. Calls with the same dir share that store,
// so a later run starts from what an earlier one saved; each call overwrites run.script.
ProgramRun RunScript(const fs::path& dir, const std::string& script, bool developer) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program starts to read it.
    std::ofstream(dir / "run.script") << script;
    std::vector<std::string> args = {
        "--headless",  "--data-dir", (dir / "data").string(), "--script", (dir / "run.script").string(),
        "--log-level", "info"};
    if (developer) args.push_back("--developer");
    return ProgramRun::Start(dir, args);
}

bool Has(const ProgramRun& run, const std::string& part) { return run.log.find(part) != std::string::npos; }

TEST(DevToolkitRunTest, TheKeysOpenThePanelOnlyWithTheOptionAndItsCommitIsStored) {
    const fs::path dir = ProgramRun::NewFolder("devtoolkit");
    const ProgramRun plain = RunScript(dir, "wait 3\nkey ctrl+shift+d\nwait 0.5\nquit\n", false);
    ASSERT_EQ(plain.exitCode, 0) << plain.log;
    EXPECT_FALSE(Has(plain, "DevToolkit")) << plain.log;

    // The same key press, now with the option. The script types into two fields and commits;
    // nothing in it writes to the store directly.
    const ProgramRun run = RunScript(dir,
                                     "wait 3\nkey ctrl+shift+d\nwait 0.5\n"
                                     "press DevToolkit/Panel/TestAd\nwait 0.2\nkey backspace\ntype 5\nwait 0.2\n"
                                     "press DevToolkit/Panel/DeviceHash\nwait 0.2\ntype e2e-device\nwait 0.2\n"
                                     "press DevToolkit/Panel/Commit\nwait 0.5\nquit\n",
                                     true);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(Has(run, "DevToolkit: opened")) << run.log;
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        // The typed 5 is expected back as 1, so the switch is not stored as typed. The fallback of
        // -1 keeps a missing key from passing.
        EXPECT_EQ(prefs.GetInt("testAd", -1), 1);
        EXPECT_EQ(prefs.GetString("testDeviceHash", ""), "e2e-device");
    }

    // This script types nothing, so the device text it logs can only come from the store the
    // previous run left.
    const ProgramRun next =
        RunScript(dir, "wait 3\nkey ctrl+shift+d\nwait 0.5\ntext DevToolkit/Panel/DeviceHash\nquit\n", true);
    ASSERT_EQ(next.exitCode, 0) << next.log;
    EXPECT_TRUE(Has(next, "DevToolkit/Panel/DeviceHash: \"e2e-device\"")) << next.log;
    fs::remove_all(dir);
}

TEST(DevToolkitRunTest, DeletingEverythingLeavesTheProgramWithAnEmptyStore) {
    const fs::path dir = ProgramRun::NewFolder("devtoolkit-wipe");
    // A first run leaves a game in play and its records behind.
    ASSERT_EQ(RunScript(dir, "wait 3\nkey d\nwait 0.5\nquit\n", false).exitCode, 0);
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        // Without a saved game here, the zero count at the end would prove nothing about the
        // deletion.
        ASSERT_FALSE(prefs.GetString("SaveHistory_CardDeck", "").empty());
    }
    // The script has no quit: the exit must come from the confirmed deletion, before the wait ends
    // and the screenshot is taken.
    const ProgramRun run = RunScript(dir,
                                     "wait 3\nkey ctrl+shift+d\nwait 0.5\npress DevToolkit/Panel/DeleteAll\nwait 1\n"
                                     "press UIAlert/Panel/Confirm\nwait 1\nscreenshot never.png\n",
                                     true);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(Has(run, "DevToolkit: every stored preference is deleted")) << run.log;
    EXPECT_FALSE(fs::exists(dir / "never.png"));  // the program left at once
    // Raw SQLite counts rows under any key, whereas PlayerPrefs has to be asked for a key by name.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / engine::PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &count, nullptr), SQLITE_OK);
    // COUNT(*) yields one row even for an empty table, so a row is expected here and its value
    // must be 0.
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still open.
    sqlite3_finalize(count);
    sqlite3_close(db);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
