/*
 * Checks where the data folder lies by default, how Init creates it and makes it current, which
 * relative paths it accepts and what its file operations leave on disk. The tests work under a
 * temporary root owned by the fixture. Because some of them change XDG_DATA_HOME and HOME for the
 * whole process, the fixture saves both before each test and puts them back afterwards. Where a
 * log message is expected, a LogCapture is created before the call and searched after it.
 */
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestName.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveEnv("XDG_DATA_HOME", xdg);
        SaveEnv("HOME", home);
    }
    void TearDown() override {
        RestoreEnv("XDG_DATA_HOME", xdg);
        RestoreEnv("HOME", home);
    }
    // Leaves the optional empty when the variable is unset, which RestoreEnv later turns into
    // unsetenv; a variable set to an empty string stays distinct from that. The value is copied
    // because a later setenv may invalidate getenv's pointer.
    static void SaveEnv(const char* name, std::optional<std::string>& into) {
        if (const char* v = std::getenv(name)) into = v;
    }
    static void RestoreEnv(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Sorted because directory_iterator promises no order; entries of subfolders are not included.
    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fhtest::TempFolder folder{fhtest::TestName("data")};
    // Must stay declared after folder, since members are initialised in declaration order and this
    // one reads it.
    const fs::path root = folder.path();
    std::optional<std::string> xdg, home;
};

TEST_F(DataFolderTest, DefaultPathFollowsTheEnvironment) {
    struct Case {
        const char* xdg;   // nullptr: unset
        const char* home;  // nullptr: unset
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and HOME decides. With neither variable
    // the result is a relative path, so it depends on the working directory.
    const Case cases[] = {
        {"/x/data", "/h", "/x/data/fernhollow"},
        {nullptr, "/h", "/h/.local/share/fernhollow"},
        {"", "/h", "/h/.local/share/fernhollow"},
        {"relative/dir", "/h", "/h/.local/share/fernhollow"},  // a relative XDG_DATA_HOME is ignored
        {nullptr, nullptr, "fernhollow-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        RestoreEnv("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        RestoreEnv("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
    }
}

TEST_F(DataFolderTest, InitCreatesTheFolderAndMakesItCurrent) {
    const fs::path chosen = root / "deep" / "er" / "data";
    EXPECT_TRUE(DataFolder::Init(chosen));
    EXPECT_TRUE(fs::is_directory(chosen));
    EXPECT_EQ(DataFolder::Current().Root(), chosen);

    ::setenv("XDG_DATA_HOME", root.c_str(), 1);
    EXPECT_TRUE(DataFolder::Init());
    EXPECT_EQ(DataFolder::Current().Root(), root / "fernhollow");
    EXPECT_TRUE(fs::is_directory(root / "fernhollow"));

    LogCapture log;
    // A regular file stands where a parent folder would be needed, so creating "below" has to
    // fail.
    DataFolder::WriteFileAtomic(root / "file", "x");
    EXPECT_FALSE(DataFolder::Init(root / "file" / "below"));
    EXPECT_TRUE(log.Has("cannot be created")) << log.Text();
}

TEST_F(DataFolderTest, RelativePathsCannotLeaveTheFolder) {
    // Hides the fixture's TempFolder of the same name; root still points into that one.
    const DataFolder folder(root);
    struct Case {
        const char* relative;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"BG/backdrop.png", root / "BG/backdrop.png"},
        {"./a", root / "./a"},
        {"", root},
        {"..", std::nullopt},
        {"../outside", std::nullopt},
        {"BG/../../outside", std::nullopt},
        {"BG/../inside", std::nullopt},  // any ".." part is refused
        {"/etc/passwd", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        // A new capture for each case, so a refusal logged by an earlier path cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(folder.Resolve(c.relative), c.expected);
        EXPECT_EQ(log.Has("refused the path"), !c.expected.has_value()) << log.Text();
    }
    LogCapture log;
    EXPECT_FALSE(folder.Write("../escape.txt", "x"));
    EXPECT_FALSE(folder.Copy("a", "/tmp/escape.txt"));
    EXPECT_FALSE(folder.Remove("../x"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
}

TEST_F(DataFolderTest, FilesRoundTripAndWritesLeaveNoTemporaries) {
    const DataFolder folder(root);
    // The explicit length keeps the zero byte in the middle, where a plain C string would end
    // after "PNG". The literal has 11 characters, so the twelfth byte is its closing zero.
    const std::string bytes("PNG\0\x01\xFF data", 12);
    EXPECT_TRUE(folder.Write("BG/picture.png", bytes));  // creates BG/
    EXPECT_TRUE(folder.Exists("BG/picture.png"));
    EXPECT_EQ(folder.ReadText("BG/picture.png"), bytes);
    const auto read = folder.Read("BG/picture.png");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);

    EXPECT_TRUE(folder.Write("BG/picture.png", "replaced"));
    EXPECT_EQ(folder.ReadText("BG/picture.png"), "replaced");
    EXPECT_TRUE(folder.Copy("BG/picture.png", "copies/one.png"));
    EXPECT_EQ(folder.ReadText("copies/one.png"), "replaced");
    // The second write replaced an existing file, and this listing would show any temporary left
    // beside it.
    EXPECT_EQ(Names(root / "BG"), std::vector<std::string>{"picture.png"});

    EXPECT_TRUE(folder.Remove("BG/picture.png"));
    EXPECT_FALSE(folder.Exists("BG/picture.png"));
    EXPECT_TRUE(folder.Remove("BG/picture.png")) << "deleting what is not there is fine";
    EXPECT_FALSE(folder.ReadText("BG/picture.png").has_value());
    EXPECT_TRUE(folder.CreateFolder("a/b/c"));
    EXPECT_TRUE(fs::is_directory(root / "a/b/c"));

    LogCapture log;
    EXPECT_FALSE(folder.Copy("missing", "copy"));
    EXPECT_FALSE(folder.Exists("copy"));
    EXPECT_TRUE(log.Has("cannot copy")) << log.Text();
}

TEST_F(DataFolderTest, FailedWriteKeepsTheOldStateAndLogs) {
    const DataFolder folder(root);
    ASSERT_TRUE(folder.CreateFolder("taken"));
    LogCapture log;
    // A folder already has this name, so the write cannot put its file there. It must fail without
    // removing the folder or leaving its temporary in root.
    EXPECT_FALSE(folder.Write("taken", "a folder is in the way"));
    EXPECT_TRUE(fs::is_directory(root / "taken"));
    EXPECT_TRUE(log.Has("cannot write")) << log.Text();
    EXPECT_EQ(Names(root), std::vector<std::string>{"taken"}) << "the temporary file is gone";
    EXPECT_FALSE(folder.ReadText("taken").has_value()) << "a folder is not a file";
}

}  // namespace
