// The services settings: shipped defaults, the data folder's override, bad values, redacted keys;
// the desktop's URL opener records what it opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Each row lays an override over the same shipped text. Two fallbacks must be kept apart: a member
// the override leaves out keeps its shipped value, while a member with a bad value falls to the
// built-in default.
TEST(ServicesConfig, TheOverrideReplacesMemberByMemberAndBadValuesKeepTheirDefaults) {
    const char* shipped = R"({"appId":"com.shipped","watchdogUrl":"https://dog.example.org/watch/cat.php",
        "allowedHosts":["Dog.Example.org"],"adsEnabled":true,"requestTimeoutSeconds":20})";
    struct Case {
        const char* override;
        const char* appId;
        const char* watchdog;
        bool ads;
        double timeout;
    };
    // The shipped timeout is 20, so the 30 expected for -1 and for 100000 can only be the built-in
    // default; likewise the number given as appId yields an empty string, not "com.shipped". An
    // empty watchdogUrl is a valid value and does replace the shipped one. Text that is not JSON
    // is ignored as a whole.
    const Case cases[] = {
        {"", "com.shipped", "https://dog.example.org/watch/cat.php", true, 20},
        {R"({"watchdogUrl":"","adsEnabled":false})", "com.shipped", "", false, 20},
        {R"({"appId":5,"requestTimeoutSeconds":-1})", "", "https://dog.example.org/watch/cat.php", true, 30},
        {"<not json>", "com.shipped", "https://dog.example.org/watch/cat.php", true, 20},
        {R"({"requestTimeoutSeconds":100000})", "com.shipped", "https://dog.example.org/watch/cat.php", true, 30},
    };
    for (const auto& c : cases) {
        const ServicesSettings s = ServicesConfig::Parse(shipped, c.override);
        EXPECT_EQ(s.appId, c.appId) << c.override;
        EXPECT_EQ(s.watchdogUrl, c.watchdog) << c.override;
        EXPECT_EQ(s.adsEnabled, c.ads) << c.override;
        EXPECT_EQ(s.requestTimeoutSeconds, c.timeout) << c.override;
        // The shipped list spells the host "Dog.Example.org", so matching must ignore case. It
        // must also hold in the row that empties watchdogUrl, where only allowedHosts still names
        // the host.
        EXPECT_TRUE(ServicesConfig::Policy(s).Allows("https://dog.example.org/x")) << c.override;
    }
}

TEST(ServicesConfig, LoadSaysWhatIsNotConfiguredAndNeverLogsAKey) {
    const fhtest::TempFolder folder("services");
    const std::filesystem::path& dir = folder.path();
    DataFolder::Init(dir);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(dir / "services.json")
        << R"({"analyticsUrl":"https://u:p@c.example.org/e","keys":{"game":"abcdef0123456789SECRET"}})";
    LogCapture log;
    ServicesConfig::Load();
    EXPECT_TRUE(log.Has("the watchdog address is not configured"));
    EXPECT_TRUE(log.Has("analytics collector at https://c.example.org/e"));
    // The key has 6 + 10 + 6 = 22 characters, and only its last four are shown.
    EXPECT_TRUE(log.Has("key game = (22 characters, ending CRET)"));
    // The middle of the key and the address's user part must appear in none of the captured lines.
    EXPECT_FALSE(log.Has("0123456789"));
    EXPECT_FALSE(log.Has("u:p@"));
    // With only three characters, showing an ending of four would give away the whole key, so just
    // the length is told.
    EXPECT_EQ(ServicesConfig::Redact("abc"), "(3 characters)");
    // The settings are static state, so what Load left is replaced before the test goes on.
    ServicesConfig::Set({});

    DesktopUrlOpener opener;
    EXPECT_TRUE(opener.Open("market://details?id=com.a"));
    // The quotes test the escaping: written raw, they would break the JSON line and the parse
    // below would throw.
    EXPECT_TRUE(opener.Open("https://x.example.org/\"quoted\""));
    // The opener is still alive here, so each Open must have written its line through before
    // returning.
    std::ifstream in(dir / DesktopUrlOpener::kFile);
    std::string line;
    std::vector<std::string> urls;
    while (std::getline(in, line)) urls.push_back(nlohmann::json::parse(line).at("url"));
    EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.a", "https://x.example.org/\"quoted\""}));
}

}  // namespace
}  // namespace engine
