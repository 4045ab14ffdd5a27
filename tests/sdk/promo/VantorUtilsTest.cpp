// The kit's helpers: integers from text, digests, files kept inside the data folder, 64-bit time stamps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"
#include "sdk/promo/VantorUtils.h"
#include "tests/support/TempFolder.h"

namespace VantorSDK {
namespace {

namespace fs = std::filesystem;

// Checks the kit's small helpers, each by itself: number parsing with a fallback, the MD5 digest,
// file creation confined to the data folder, and time stamps. The last two depend on process-wide
// state, so the tests install their own data folder and clock first.
TEST(VantorUtils, ParserIntTakesWholeDecimalsOnly) {
    // The fallback 9 is not the value of any valid text here, so a 9 always means the text was
    // refused. 2147483648 is one more than INT_MAX and is refused, not wrapped.
    const std::pair<const char*, int> cases[] = {{"42", 42},        {" -7 ", -7}, {"+3", 3},  {"", 9},
                                                 {"3.5", 9},        {"abc", 9},   {"1e3", 9}, {"2147483647", INT_MAX},
                                                 {"2147483648", 9}, {"--1", 9}};
    for (const auto& [text, value] : cases) EXPECT_EQ(VantorUtils::ParserInt(text, 9), value) << text;
    EXPECT_EQ(VantorUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(VantorUtils, CreateFileStaysInsideTheDataFolder) {
    const fhtest::TempFolder folder("vu");
    const fs::path& dir = folder.path();
    engine::DataFolder::Init(dir / "data");
    EXPECT_TRUE(VantorUtils::CreateFile((dir / "data/BG/a.png").string(), "png"));
    EXPECT_TRUE(VantorUtils::CreateFile("icons/b.png", "png"));
    EXPECT_TRUE(fs::exists(dir / "data/icons/b.png"));
    // "data/../x.txt" begins with the data folder's path but leads out of it, so comparing the
    // start of the text would not be enough. The last entry is the folder itself.
    for (const std::string& bad : {(dir / "outside.txt").string(), std::string("../escape.txt"),
                                   (dir / "data/../x.txt").string(), (dir / "data").string()})
        EXPECT_FALSE(VantorUtils::CreateFile(bad, "x")) << bad;
    fs::create_directories(dir / "elsewhere");
    // The name "link/c.txt" looks harmless; only following the link shows that it ends up outside.
    fs::create_symlink(dir / "elsewhere", dir / "data/link");
    EXPECT_FALSE(VantorUtils::CreateFile("link/c.txt", "x"));
    EXPECT_FALSE(fs::exists(dir / "elsewhere/c.txt"));
}

TEST(VantorUtils, TimeStampsDoNotWrapIn2038) {
    // The time is well beyond 2147483647, the largest signed 32-bit value. The second argument is
    // the local offset in seconds, added only when GetTimeStamp is given false.
    engine::ManualClock clock(int64_t{4102444800}, 3600);  // 2100-01-01
    engine::Clock::Install(&clock);
    EXPECT_EQ(VantorUtils::GetTimeStamp(true), 4102444800);
    EXPECT_EQ(VantorUtils::GetTimeStamp(false), 4102444800 + 3600);
    // The clock is a local variable, so it must be uninstalled before it goes out of scope.
    engine::Clock::Install(nullptr);
}

}  // namespace
}  // namespace VantorSDK
