/*
 * Exercises a key/value store kept in an SQLite file, both through its calls and through what it
 * leaves on disk. The usual path is to fill a store, close it by leaving a scope, then open a
 * second one on the same file and check what came back. In between, tests edit the file with SQL,
 * overwrite its bytes, kill a writing process or make writes fail. Log text and moved-aside files
 * then tell a damaged store, which is replaced, from a sound one that cannot be written, which
 * stays untouched.
 */
#include "engine/storage/PlayerPrefs.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/StorageSpace.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestName.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Members are public because the case tables reach them through a PlayerPrefsTest&, which
// protected access would refuse inside a derived test class.
class PlayerPrefsTest : public ::testing::Test {
public:
    // Files in the folder whose name starts with "prefs.sqlite.corrupt-".
    std::vector<fs::path> Aside() const {
        // Directory order is unspecified, so callers rely on the count or on a single entry.
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) out.push_back(e.path());
        }
        return out;
    }

    // Runs SQL straight on the store file, as another program (or a person) would.
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        // sqlite3_open creates a missing file, which is how the damage cases make a foreign
        // database from nothing. A failed ASSERT leaves this helper only; the calling test goes
        // on.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // Freeing null is a no-op, so the success path needs no check.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    fhtest::TempFolder folder{fhtest::TestName("prefs")};
    // Declaration order matters: dir is read from folder, and file is built from dir.
    const fs::path dir = folder.path();
    const fs::path file = dir / PlayerPrefs::kFileName;
};

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndReopen) {
    const std::string json(100000, 'j');
    // The explicit length keeps the zero byte; built from the bare literal, the string would stop
    // after "a".
    const std::string withNul("a\0b", 3);
    {
        PlayerPrefs prefs(file);
        EXPECT_FALSE(prefs.InMemoryOnly());
        prefs.SetInt("hint", 1);
        prefs.SetInt("min", INT_MIN);
        prefs.SetInt("max", INT_MAX);
        prefs.SetString("cardback", "poker_back");
        prefs.SetString("empty", "");
        prefs.SetString("json", json);
        prefs.SetString("nul", withNul);
        prefs.SetString("\u00e9t\u00e9", "\u6587\u5b57");
        prefs.SetInt("gone", 3);
        EXPECT_TRUE(prefs.Save());
        // Both changes touch keys the first Save() already wrote, so the second one has to remove
        // a row and overwrite another.
        prefs.DeleteKey("gone");
        prefs.SetInt("hint", 0);
        EXPECT_TRUE(prefs.Save());
        prefs.SetInt("unsaved", 9);  // the destructor saves what is pending
    }
    PlayerPrefs prefs(file);
    // The default differs from the stored 0, so a lost key cannot pass for a saved one.
    EXPECT_EQ(prefs.GetInt("hint", 5), 0);
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs.GetString("cardback"), "poker_back");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_EQ(prefs.GetString("json"), json);
    EXPECT_EQ(prefs.GetString("nul"), withNul);
    EXPECT_EQ(prefs.GetString("\u00e9t\u00e9"), "\u6587\u5b57");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt("unsaved"), 9);
}

TEST_F(PlayerPrefsTest, ReadingTheOtherTypeGivesTheDefault) {
    LogCapture log;
    PlayerPrefs prefs(file);
    prefs.SetInt("number", 5);
    prefs.SetString("text", "12");
    // The text "12" is not parsed as a number; the caller's default comes back.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "d"), "d");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_EQ(prefs.GetString("missing", "x"), "x");
    EXPECT_TRUE(log.Has("preference 'text' holds a string")) << log.Text();
    EXPECT_TRUE(log.Has("preference 'number' holds an integer")) << log.Text();

    prefs.SetInt("text", 3);  // a write replaces the type too
    EXPECT_EQ(prefs.GetInt("text", -1), 3);
    EXPECT_EQ(prefs.GetString("text", "d"), "d");
}

TEST_F(PlayerPrefsTest, ValuesEditedByHandOfOtherTypesAreIgnored) {
    { PlayerPrefs prefs(file); }
    // The brief open above creates the prefs table this insert needs. 4294967296 is 2^32, which
    // cut down to 32 bits would read as 0, so getting -1 shows that it was rejected and not
    // truncated.
    Sql("INSERT INTO prefs VALUES('big', 4294967296), ('real', 1.5), ('blob', x'00'), ('ok', 4)");
    LogCapture log;
    PlayerPrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("big", -1), -1);
    EXPECT_EQ(prefs.GetInt("real", -1), -1);
    EXPECT_EQ(prefs.GetString("blob", "d"), "d");
    EXPECT_EQ(prefs.GetInt("ok"), 4);
    EXPECT_TRUE(log.Has("'big' holds 4294967296")) << log.Text();
    // Odd values cost only their own keys; they do not make the whole file count as damaged.
    EXPECT_TRUE(Aside().empty());
}

TEST_F(PlayerPrefsTest, DeleteAllClearsTheFileAtTheNextSave) {
    {
        PlayerPrefs prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetString("b", "2");
        prefs.Save();
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        // Set after DeleteAll() but before the save, so one save must drop the old rows and still
        // keep this key.
        prefs.SetInt("c", 3);
        EXPECT_TRUE(prefs.Save());
    }
    PlayerPrefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetInt("c"), 3);
}

// A child writes bursts of twenty keys plus a counter, saving after each burst and reporting the
// burst through a pipe once Save() returned; it is killed with SIGKILL wherever it is. The store
// must then hold a whole burst: the last one reported, or the next one if its commit got through.
TEST_F(PlayerPrefsTest, KilledWriterLeavesTheLastSavedBurstWhole) {
    // The file is kept between rounds, so each later writer starts from what a killed one left and
    // continues its burst numbers.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            PlayerPrefs prefs(file);
            for (int burst = prefs.GetInt("burst", 0) + 1;; ++burst) {
                // The value names both burst and key: in burst 7, k3 holds 703. A mix of two
                // bursts therefore shows up in the check.
                for (int k = 0; k < 20; ++k) prefs.SetInt("k" + std::to_string(k), burst * 100 + k);
                prefs.SetString("text", "burst " + std::to_string(burst) + std::string(300, 'x'));
                prefs.SetInt("burst", burst);
                // _exit() skips the destructors and test teardown that the child inherited from
                // the parent.
                if (!prefs.Save()) ::_exit(3);
                if (::write(fds[1], &burst, sizeof burst) != sizeof burst) ::_exit(4);
            }
        }
        ::close(fds[1]);
        // With the parent's copy of the write end closed, a child that dies early makes read()
        // return 0 instead of blocking for good.
        int last = 0;
        for (int reports = 0; reports < 25 + 13 * round; ++reports) {
            ASSERT_EQ(::read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last)) << "the writer died";
        }
        ::usleep(static_cast<useconds_t>(137 * round));
        // The reports awaited (25, 38, 51, 64) and the pause (0 to 411 microseconds) differ by
        // round, so the kill can land at different points of a burst.
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Takes the reports still in the pipe when the child died; the loop ends at end of file,
        // as no write end is left open. Without this, last could lag several bursts behind the
        // store and the upper bound below would fail.
        for (int b = 0; ::read(fds[0], &b, sizeof b) == static_cast<ssize_t>(sizeof b);) last = b;
        ::close(fds[0]);

        LogCapture log;
        PlayerPrefs prefs(file);
        const int burst = prefs.GetInt("burst", -1);
        EXPECT_GE(burst, last);
        // One more than reported is right when the kill fell between the commit and the write to
        // the pipe.
        EXPECT_LE(burst, last + 1);
        for (int k = 0; k < 20; ++k) EXPECT_EQ(prefs.GetInt("k" + std::to_string(k)), burst * 100 + k) << k;
        EXPECT_EQ(prefs.GetString("text"), "burst " + std::to_string(burst) + std::string(300, 'x'));
        EXPECT_TRUE(Aside().empty());
        EXPECT_FALSE(log.Has("unusable")) << log.Text();
    }
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideKeptAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(PlayerPrefsTest&)> spoil;
        const char* reason;
        int carried;  // keys still readable in the damaged file, carried into the new one
    };
    const Case cases[] = {
        {"garbage bytes",
         [](PlayerPrefsTest& t) {
             std::string bytes(5000, '\x5A');
             bytes.append("not a database");
             WriteBytes(t.file, bytes);
         },
         "not a database", 0},
        {"a database of another program",
         [](PlayerPrefsTest& t) { t.Sql("CREATE TABLE scores(name TEXT, points INTEGER)"); }, "no table 'prefs'", 0},
        {"a prefs table of another shape",
         [](PlayerPrefsTest& t) { t.Sql("CREATE TABLE prefs(name TEXT, ivalue INTEGER, svalue TEXT)"); },
         "columns (name,ivalue,svalue)", 0},
        {"damaged pages",
         [](PlayerPrefsTest& t) {
             {
                 // The inner scope closes the store before its file is overwritten. The values
                 // alone take 180000 bytes, so the table spans many pages.
                 PlayerPrefs prefs(t.file);
                 for (int i = 0; i < 3000; ++i) prefs.SetString("key" + std::to_string(i), std::string(60, 'v'));
                 prefs.Save();
             }
             // Opening for both in and out keeps the existing content; out alone would empty the
             // file.
             std::fstream f(t.file, std::ios::in | std::ios::out | std::ios::binary);
             // The junk covers bytes 12388 to 20387. With 4096-byte pages that spoils parts of the
             // fourth and fifth, while the first page, with the database header, stays whole.
             f.seekp(3 * 4096 + 100);
             const std::string junk(8000, '\x7F');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         },
         "integrity check failed", 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A moved-aside file from the previous case would upset the count of one below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.spoil(*this);
        const bool isFile = fs::is_regular_file(file);
        const auto before = isFile ? fs::file_size(file) : 0;
        {
            LogCapture log;
            PlayerPrefs prefs(file);
            EXPECT_FALSE(prefs.InMemoryOnly());
            EXPECT_TRUE(log.Has("the preference store " + file.string() + " is damaged")) << log.Text();
            EXPECT_TRUE(log.Has(c.reason)) << log.Text();
            EXPECT_TRUE(log.Has("prefs.sqlite.corrupt-")) << log.Text();
            int carried = 0;
            for (int i = 0; i < 3000; ++i) carried += prefs.HasKey("key" + std::to_string(i)) ? 1 : 0;
            // A lower bound, since how many keys sit on the spoiled pages depends on the file's
            // layout.
            EXPECT_GE(carried, c.carried);
            if (carried > 0) {
                // In text order key0 is the first of the 3000 names and key999 the last, so the
                // pair covers both ends of a table sorted by name.
                EXPECT_EQ(prefs.GetString("key0"), std::string(60, 'v'));
                EXPECT_EQ(prefs.GetString("key999"), std::string(60, 'v')) << "the keys after the damage too";
            }
            prefs.SetInt("fresh", 1);
            EXPECT_TRUE(prefs.Save());
        }
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        if (isFile) {
            EXPECT_EQ(fs::file_size(aside[0]), before) << "the old file is kept as it was";
        }
        // A second open must be silent: the replacement is a sound store, not one that is repaired
        // again at each start.
        LogCapture log;
        PlayerPrefs prefs(file);
        EXPECT_EQ(prefs.GetInt("fresh"), 1);
        EXPECT_EQ(prefs.HasKey("key0"), c.carried > 0) << "the carried keys were written";
        EXPECT_TRUE(log.Empty()) << log.Text();
    }
}

TEST_F(PlayerPrefsTest, NoUsableFolderMeansMemoryOnly) {
    // A regular file stands where the parent folder should be, so the folder cannot be created.
    WriteBytes(dir / "blocker", "a file where the folder should be");
    LogCapture log;
    PlayerPrefs prefs(dir / "blocker" / PlayerPrefs::kFileName);
    EXPECT_TRUE(prefs.InMemoryOnly());
    EXPECT_TRUE(log.Has("kept in memory")) << log.Text();
    EXPECT_TRUE(Aside().empty());
    prefs.SetInt("a", 2);
    EXPECT_EQ(prefs.GetInt("a"), 2);
    EXPECT_FALSE(prefs.Save()) << "nothing is durable";
}

}  // namespace

namespace {

// A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets FH_TEST_STORE_FULL for the stores made while it lives.
struct InjectedFullDisk {
    explicit InjectedFullDisk(const char* how) { ::setenv("FH_TEST_STORE_FULL", how, 1); }
    // The variable is removed, not put back to an earlier value, so these objects must not be
    // nested.
    ~InjectedFullDisk() { ::unsetenv("FH_TEST_STORE_FULL"); }
};

TEST_F(PlayerPrefsTest, SoundFileThatCannotBeWrittenIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(PlayerPrefsTest&)> block;
        bool readsKeys;   // the file's keys are read (read-only) rather than an empty store in memory
        const char* log;  // the one error line
    };
    const Case cases[] = {
        {"a full disk", [](PlayerPrefsTest&) { ::setenv("FH_TEST_STORE_FULL", "always", 1); }, true,
         "progress is not being saved"},
        {"a read-only file in a read-only folder",
         [](PlayerPrefsTest& t) {
             fs::permissions(t.file, fs::perms::owner_read);
             // The execute bit keeps the file reachable; without the write bit SQLite cannot
             // create a journal beside it.
             fs::permissions(t.dir, fs::perms::owner_read | fs::perms::owner_exec);
         },
         true, "cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skip goes by the words in the case name, so a renamed case must keep "read-only" in
        // it.
        if (std::string(c.name).find("read-only") != std::string::npos && ::geteuid() == 0)
            continue;  // root writes anyway
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            PlayerPrefs prefs(file);
            prefs.SetString("SaveHistory_GameType", "0");
            prefs.SetInt("cardMode", 3);
            ASSERT_TRUE(prefs.Save());
        }
        const std::string before = Bytes(file);
        c.block(*this);
        {
            LogCapture log;
            PlayerPrefs prefs(file);
            EXPECT_EQ(prefs.GetInt("cardMode"), c.readsKeys ? 3 : 0);
            EXPECT_EQ(prefs.GetString("SaveHistory_GameType"), c.readsKeys ? "0" : "");
            prefs.SetInt("cardMode", 1);
            EXPECT_FALSE(prefs.Save());
            prefs.SetInt("sound", 0);
            EXPECT_FALSE(prefs.Save());
            EXPECT_FALSE(prefs.Saving()) << "the notice shows";
            EXPECT_EQ(prefs.GetInt("cardMode"), 1) << "the run goes on with its writes in memory";
            EXPECT_TRUE(log.Has(c.log)) << log.Text();
            const std::string text = log.Text();
            // Two saves failed above, yet the problem is reported once and not at each attempt.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line: " << text;
        }
        ::unsetenv("FH_TEST_STORE_FULL");
        // The block is lifted only after the store has closed. Otherwise its destructor could save
        // the pending cardMode of 1. The folder must be writable again before the next case can
        // clear it.
        fs::permissions(dir, fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Bytes(file), before) << "the store is byte for byte as it was";
        EXPECT_TRUE(Aside().empty());
        PlayerPrefs prefs(file);
        EXPECT_EQ(prefs.GetInt("cardMode"), 3);
    }
}

TEST_F(PlayerPrefsTest, FileInTheWayKeepsTheStoreInMemoryAndAlone) {
    // A folder with content takes the file's own path, so the store can neither open it nor
    // replace it without losing something.
    fs::create_directories(file / "inside");
    LogCapture log;
    PlayerPrefs prefs(file);
    EXPECT_TRUE(prefs.InMemoryOnly());
    EXPECT_FALSE(prefs.Saving());
    EXPECT_TRUE(log.Has("it is left as it is")) << log.Text();
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_TRUE(Aside().empty());
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    // With the path free, the same object's next save must create the file and write the value
    // held in memory so far.
    fs::remove_all(file);
    EXPECT_TRUE(prefs.Save()) << "saved once the file can be made";
    EXPECT_TRUE(prefs.Saving());
    EXPECT_EQ(PlayerPrefs(file).GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, FullDiskMakesDerivedFilesGiveWayThenSavesOnceThereIsRoom) {
    {
        PlayerPrefs prefs(file);
        prefs.SetInt("moves", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::uint64_t> freedByCall = {0, 4096};  // nothing to free at first, then a cache trimmed
    int calls = 0;
    // The index stops at 1: the first call reports 0 bytes freed, later ones 4096. The lambda
    // refers to locals, so Remove() must run before they go; the checks in between are EXPECTs,
    // which do not return early.
    const int id = engine::StorageSpace::Add([&] { return freedByCall[std::min<std::size_t>(calls++, 1)]; });
    {
        // Declared before the store, so it is destroyed after it and the variable stays set for
        // the store's whole life.
        InjectedFullDisk full("until-reclaim");
        LogCapture log;
        PlayerPrefs prefs(file);
        prefs.SetInt("moves", 2);
        // The callback freed nothing, so the save fails but keeps the value in memory. The second
        // save asks again, is told 4096 and goes through.
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(calls, 1) << "derived files were asked to give way before the retry";
        EXPECT_FALSE(prefs.Saving());
        prefs.SetInt("moves", 3);
        EXPECT_TRUE(prefs.Save()) << "the next save finds room";
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(prefs.Saving());
        EXPECT_TRUE(log.Has("is saved again")) << log.Text();
    }
    engine::StorageSpace::Remove(id);
    EXPECT_EQ(PlayerPrefs(file).GetInt("moves"), 3);
}

}  // namespace
