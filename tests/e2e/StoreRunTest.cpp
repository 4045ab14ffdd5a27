// The real program on a small or unwritable disk, beside another program, and with outside files
// built to wedge a start: the saved game survives every one of them and the program says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so two results can be compared byte for byte. A file that cannot be opened
// gives an empty string rather than an error.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Runs in a private mount namespace where the test may mount (as root, or in a user namespace).
class SmallDisk {
public:
    static bool Available() {
        // The static is set once per process, so the probe mounts at most once however many tests
        // ask. It tries a real mount, since having the unshare tool does not mean the mount is
        // permitted. The probe's mount ends with its shell's namespace, which leaves an ordinary
        // folder to remove.
        static const bool available = [] {
            const fs::path probe = ProgramRun::NewFolder("mount-probe");
            const std::string command =
                Unshare() + " sh -c 'mount -t tmpfs -o size=64k none " + probe.string() + "' >/dev/null 2>&1";
            const bool ok = std::system(command.c_str()) == 0;
            fs::remove_all(probe);
            return ok;
        }();
        return available;
    }

    // The wrapper: `prepare` runs in the namespace before the program (with DATA the data folder),
    // `after` once it has ended; the program's exit code is the wrapper's.
    static std::vector<std::string> Wrapper(const std::string& prepare, const std::string& after) {
        std::vector<std::string> out;
        for (const char* part : {"/usr/bin/unshare", "-m", "--propagation", "private"}) out.push_back(part);
        // Goes right after the program's path: an ordinary user needs a user namespace, mapped to
        // root, before the mount is allowed. Root needs none.
        if (::geteuid() != 0) out.insert(out.begin() + 1, "-r");
        // The last "sh" becomes the script's $0, so whatever is appended to this list arrives as
        // "$@". Under set -e a failing `prepare` ends the wrapper before the program starts, so a
        // step expected to fail needs its own "|| true". set +e then lets `after` run even when
        // the program fails, and rc is taken first so that `after` cannot change the exit code.
        out.insert(out.end(),
                   {"/bin/sh", "-c", "set -e; " + prepare + "; set +e; \"$@\"; rc=$?; " + after + "; exit $rc", "sh"});
        return out;
    }

private:
    static std::string Unshare() { return ::geteuid() == 0 ? "unshare -m" : "unshare -rm"; }
};

class StoreRunTest : public ProgramFolderTest {
protected:
    // The variable is set in the test process itself, whose environment later runs would inherit,
    // so it is cleared after each test, including one that stopped at a failed assertion.
    void TearDown() override {
        ::unsetenv("FH_TEST_STORE_FULL");
        ProgramFolderTest::TearDown();
    }

    // Writes the script to the one run.script in the test's folder, so each call replaces the
    // script of the call before. An empty `scene` leaves the choice of scene to the program.
    std::vector<std::string> Args(const std::string& script, const std::string& scene = "") const {
        std::ofstream(dir_ / "run.script") << script;
        std::vector<std::string> args = {"--headless",           "--data-dir", data_.string(),
                                         "--log-level",          "info",       "--start-time",
                                         "2026-12-24T12:00:00Z", "--script",   (dir_ / "run.script").string()};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        return args;
    }
    // A first run that deals and leaves: the store then holds a saved game.
    void LeaveASavedGame() {
        const ProgramRun first = ProgramRun::Start(dir_, Args("wait 3\nbackground\nquit\n"));
        ASSERT_EQ(first.exitCode, 0) << first.log;
        engine::PlayerPrefs prefs(data_ / engine::PlayerPrefs::kFileName);
        ASSERT_EQ(prefs.GetString("SaveHistory_GameType"), "0");
    }

    const fs::path data_ = data();
};

TEST_F(StoreRunTest, FullDiskAtStartLeavesTheStoreAsItIsAndResumesTheSavedGame) {
    LeaveASavedGame();
    const fs::path store = data_ / engine::PlayerPrefs::kFileName;
    const std::string before = Bytes(store);
    const std::string script = "wait 2\nbackground\nforeground\nwait 1.5\nquit\n";
    ProgramRun run;
    if (SmallDisk::Available()) {
        // The data folder on a small disk of its own, filled to the last byte.
        const std::string d = data_.string();
        // The mount will hide whatever the data folder holds, so the saved game is moved aside for
        // `prepare` to copy in, and an empty folder is made as the mount point.
        fs::rename(data_, dir_ / "seed");
        fs::create_directories(data_);
        // dd writes until no block fits and so ends with an error, which "|| true" keeps from
        // stopping the wrapper. The small disk vanishes with its namespace, hence the copy of the
        // store to after.sqlite before the wrapper exits.
        run = ProgramRun::StartWrapped(
            dir_,
            SmallDisk::Wrapper("mount -t tmpfs -o size=4m none " + d + "; cp " + (dir_ / "seed").string() +
                                   "/prefs.sqlite " + d + "; dd if=/dev/zero of=" + d +
                                   "/filler bs=4k 2>/dev/null || true",
                               "cp " + d + "/prefs.sqlite " + (dir_ / "after.sqlite").string()),
            Args(script));
        // Only the bare mount point is left here. The seed goes back, and the store from the small
        // disk replaces its copy, so the checks below read the same path in both branches.
        fs::remove_all(data_);
        fs::rename(dir_ / "seed", data_);
        fs::copy_file(dir_ / "after.sqlite", store, fs::copy_options::overwrite_existing);
    } else {
        ::setenv("FH_TEST_STORE_FULL", "always", 1);
        run = ProgramRun::Start(dir_, Args(script));
    }
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("resumed the saved game"), std::string::npos) << run.log;
    // Exactly one notice, although the script goes to the background, returns and then quits.
    EXPECT_EQ(Count(run.log, "progress is not being saved"), 1u) << run.log;
    EXPECT_EQ(run.log.find("corrupt-"), std::string::npos) << run.log;
    EXPECT_EQ(Bytes(store), before) << "the store is byte for byte as it was";
}

TEST_F(StoreRunTest, SaveThatFailsForSpaceTrimsTheRasterCacheAndSucceeds) {
    const std::string script = "wait 3\nbackground\nquit\n";
    ProgramRun run;
    if (SmallDisk::Available()) {
        // One session on a small disk: a first run fills the cache, the disk is then filled, and
        // the second run's save needs the room the cache gives up.
        const std::string d = data_.string();
        const std::string binary = ProgramRun::Binary().string();
        std::vector<std::string> args = Args(script);
        std::string first = binary;
        // The first run is started from the wrapper's shell text, so each argument is quoted to
        // reach the program as one word.
        for (const auto& a : args) first += " '" + a + "'";
        run = ProgramRun::StartWrapped(
            dir_,
            SmallDisk::Wrapper("mount -t tmpfs -o size=48m none " + d + "; " + first + " >" +
                                   (dir_ / "first.txt").string() + " 2>&1; dd if=/dev/zero of=" + d +
                                   "/filler bs=4k 2>/dev/null || true",
                               "cp " + d + "/prefs.sqlite " + (dir_ / "after.sqlite").string()),
            args);
        // If the first run fails, set -e stops the wrapper before the program and the copy, so
        // this file is missing. The first run's own output, kept outside the small disk, is then
        // shown.
        ASSERT_TRUE(fs::exists(dir_ / "after.sqlite")) << Bytes(dir_ / "first.txt") << run.log;
        fs::copy_file(dir_ / "after.sqlite", data_ / engine::PlayerPrefs::kFileName,
                      fs::copy_options::overwrite_existing);
    } else {
        LeaveASavedGame();
        ::setenv("FH_TEST_STORE_FULL", "until-reclaim", 1);
        run = ProgramRun::Start(dir_, Args(script));
    }
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("bytes of derived files were freed"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("progress is not being saved"), std::string::npos) << run.log;
    engine::PlayerPrefs prefs(data_ / engine::PlayerPrefs::kFileName);
    EXPECT_EQ(prefs.GetString("SaveHistory_GameType"), "0") << "the saved game was written";
}

TEST_F(StoreRunTest, ReadOnlyFolderResumesTheSavedGame) {
    if (!SmallDisk::Available()) GTEST_SKIP() << "no private mount here to make the folder read-only";
    LeaveASavedGame();
    const std::string before = Bytes(data_ / engine::PlayerPrefs::kFileName);
    const std::string d = data_.string();
    // The folder is bound onto itself first so that the read-only remount applies to that mount
    // alone and the rest of the disk stays writable. Nothing has to be copied out afterwards, as
    // the files are the real ones.
    const ProgramRun run = ProgramRun::StartWrapped(
        dir_, SmallDisk::Wrapper("mount --bind " + d + " " + d + "; mount -o remount,bind,ro " + d, "true"),
        Args("wait 2\nbackground\nquit\n"));
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("resumed the saved game"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("cannot be written"), std::string::npos) << run.log;
    EXPECT_EQ(Bytes(data_ / engine::PlayerPrefs::kFileName), before);
}

TEST_F(StoreRunTest, SecondProgramOnTheSameFolderIsRefused) {
    engine::InstanceLock first;  // held as a running program holds it
    ASSERT_EQ(first.Acquire(data_), engine::InstanceLock::Result::Held);
    const ProgramRun second = ProgramRun::Start(dir_, Args("wait 1\nquit\n"));
    EXPECT_EQ(second.exitCode, 3) << second.log;
    EXPECT_NE(second.log.find("another fernhollow is already running with the data folder"), std::string::npos)
        << second.log;
    // No saved game was made in this test, so a store here could only come from the refused
    // program.
    EXPECT_FALSE(fs::exists(data_ / engine::PlayerPrefs::kFileName)) << "the refused program touched nothing";
}

TEST_F(StoreRunTest, OutsideFilesBuiltToWedgeAStartAreOneLineEach) {
    struct Case {
        const char* name;
        std::string services;
        const char* line;
        const char* scene;  // empty: the program's own start, to a dealt table
    };
    std::string numbers = "{\"allowedHosts\":[";
    for (int i = 0; i < 100000; ++i) numbers += (i ? ",7" : "7");
    numbers += "]}";
    // The brackets balance, so the text is well-formed JSON and only its depth can be objected to.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const char* tooDeep = "services: the data folder's file is nested deeper than 64 levels; it is ignored";
    const Case cases[] = {
        // The kit's own scene reads the services file at once.
        {"nested 100000 levels deep, the kit's scene", deep, tooDeep, "Prefabs/SdkKitTest"},
        {"nested 100000 levels deep, the normal start", deep, tooDeep, ""},
        {"100000 values of the wrong kind", numbers, "(100000 times in all)", "Prefabs/SdkKitTest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, so no saved game is resumed and the normal start
        // has to deal.
        fs::remove_all(data_);
        fs::create_directories(data_);
        std::ofstream(data_ / "services.json") << c.services;
        const bool normal = *c.scene == 0;
        const ProgramRun run = ProgramRun::Start(dir_, Args(normal ? "wait 3\nquit\n" : "wait 1\nquit\n", c.scene));
        EXPECT_EQ(run.exitCode, 0) << run.log.substr(0, 4000);
        EXPECT_EQ(Count(run.log, c.line), 1u) << run.log.substr(0, 4000);
        // At most one line may name the key, so 100000 wrong values cannot give 100000 lines. The
        // nested files never contain it.
        EXPECT_LT(Count(run.log, "allowedHosts"), 2u) << run.log.substr(0, 4000);
        EXPECT_NE(run.log.find("services: app"), std::string::npos) << run.log.substr(0, 4000);
        if (normal) {
            EXPECT_NE(run.log.find("fernhollow: dealt"), std::string::npos) << run.log.substr(0, 4000);
        }
    }
}

}  // namespace
}  // namespace e2e
