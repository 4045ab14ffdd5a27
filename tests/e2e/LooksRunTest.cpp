// The real program's looks: a theme chosen on the theme list changes the cards and the backdrop,
// and a backdrop, a card back and a player's own picture of the data folder's "BG" chosen in their
// lists show on the table at once, until the next theme choice brings the theme's look back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStart = "1798113600";  // 2026-12-24 12:00 UTC

// The bottom bar's theme button and the lists' parts by name; the themes by their ids.
constexpr const char* kThemeButton = "press Theme/Button\n";
constexpr const char* kFourthTheme = "press Items/Theme4\n";
constexpr const char* kThirdTheme = "press Items/Theme3\n";
constexpr const char* kBacksButton = "press Looks/CardBacks\n";
constexpr const char* kBackdropsButton = "press Looks/Backdrops\n";
constexpr const char* kThemesDone = "press uithemes/Panel/Done\n";
constexpr const char* kBacksDone = "press uiCardBack/Panel/Done\n";
constexpr const char* kBackdropsDone = "press uiBackdrop/Panel/Done\n";
// Built-in backdrops are numbered from 01 in file order, the player's pictures are 00; backs from 00.
constexpr const char* kFourthBackdrop = "press uiBackdrop/Panel/List/Items/04\n";
constexpr const char* kFirstPicture = "press uiBackdrop/Panel/List/Items/00\n";
constexpr const char* kFifthBack = "press uiCardBack/Panel/List/Items/04\n";

class LooksRunTest : public ProgramFolderTest {
protected:
    void SetUp() override { fs::create_directories(data() / "BG"); }

    ProgramRun Run(const std::string& script) {
        std::ofstream(dir_ / "run.script") << script;
        // The data folder is given relative to the program's working folder (the test's): stored
        // picture paths are whole all the same.
        return ProgramRun::Start(dir_, {"--headless", "--data-dir", "data", "--log-level", "info", "--seed", "5",
                                        "--start-time", kStart, "--script", (dir_ / "run.script").string()});
    }
    // A first start makes the progress record; then it counts enough wins to unlock every theme.
    void UnlockThemes() {
        const ProgramRun first = Run("wait 1\nquit\n");
        ASSERT_EQ(first.exitCode, 0) << first.log;
        engine::PlayerPrefs prefs = Prefs();
        auto record = nlohmann::ordered_json::parse(prefs.GetString("DataStatistics"), nullptr, false);
        ASSERT_TRUE(record.is_object());
        record["winTimes"] = 60;
        prefs.SetString("DataStatistics", record.dump());
        prefs.Save();
    }
    // Where `line` is in the log after `from`; npos when it is not.
    static size_t After(const ProgramRun& run, const std::string& line, size_t from) {
        return from == std::string::npos ? from : run.log.find(line, from);
    }
};

TEST_F(LooksRunTest, ThemeBackdropBackAndPlayerPictureShowOnTheTable) {
    UnlockThemes();
    const fs::path picture = dir_ / "data" / "BG" / "mine.png";
    fs::copy_file(fs::path(FH_SOURCE_DIR) / "assets/Textures/Demo/badge.png", picture);
    std::ofstream(dir_ / "data" / "BG" / "notes.png") << "not a picture";

    // The theme's backdrop fades in over the last one: the old picture still lies over it 1.5 s later.
    const std::string script = std::string("wait 3\n") + kThemeButton + "wait 1\n" + kFourthTheme + "wait 1.5\n" +
                               "tree BackdropFading\n" + kThemeButton + "wait 1\n" + kBackdropsButton + "wait 1.5\n" +
                               kFourthBackdrop + "wait 0.5\n" + kBackdropsDone + "wait 1\n" + kBacksButton +
                               "wait 1.5\n" + kFifthBack + "wait 0.5\n" + kBacksDone + "wait 1\n" + kBackdropsButton +
                               "wait 1\n" + kFirstPicture + "wait 0.5\n" + kBackdropsDone + "wait 1\n" + kThemesDone +
                               "wait 1\nquit\n";
    const ProgramRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.log;  // a part the script presses is missing: the run fails

    // The meadow theme (fourth): its backdrop and back; then the lists' choices, one by one.
    size_t at = After(run, "looks: the table shows the backdrop 'BG05'", 0);
    EXPECT_NE(After(run, "looks: backdrop 3 fades in over the last", at), std::string::npos) << run.log;
    at = After(run, "looks: the cards show the back 'meadow_back'", at);
    at = After(run, "looks: the table shows the backdrop 'BG04'", at);
    at = After(run, "looks: the cards show the back 'Card-Back-BG-05'", at);
    at = After(run, "looks: the table shows the player's picture '" + picture.string() + "'", at);
    EXPECT_NE(at, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("notes.png' is left out"), std::string::npos) << run.log;
    {
        engine::PlayerPrefs prefs = Prefs();
        EXPECT_EQ(prefs.GetInt("themeId", 0), 4);
        EXPECT_EQ(prefs.GetString("backdrop"), picture.string());
        EXPECT_EQ(prefs.GetString("cardback"), "Card-Back-BG-05");
    }

    // The next start shows the choices again; a theme chosen then brings its own look back.
    const std::string again = std::string("wait 3\n") + kThemeButton + "wait 1\n" + kThirdTheme + "wait 1.5\nquit\n";
    const ProgramRun next = Run(again);
    ASSERT_EQ(next.exitCode, 0) << next.log;
    at = After(next, "looks: the table shows the player's picture '" + picture.string() + "'", 0);
    at = After(next, "looks: the table shows the backdrop 'BG04'", at);  // the parlour theme's own
    at = After(next, "looks: the cards show the back 'parlour_back'", at);
    EXPECT_NE(at, std::string::npos) << next.log;
    engine::PlayerPrefs prefs = Prefs();
    EXPECT_EQ(prefs.GetInt("themeId", 0), 3);
    EXPECT_EQ(prefs.GetString("backdrop"), "BG01");
    EXPECT_EQ(prefs.GetString("cardback"), "poker_back");
}

// A tap on a locked theme says what unlocks it and chooses nothing.
TEST_F(LooksRunTest, ALockedThemeSaysHowManyMoreWinsUnlockIt) {
    const ProgramRun run = Run(std::string("wait 3\n") + kThemeButton + "wait 1\npress Items/Theme2\nwait 0.6\n" +
                               "text uiThemeLocked/Panel/Title\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("script: text at uiThemeLocked/Panel/Title: \"Win 5 more games to unlock this theme.\""),
              std::string::npos)
        << run.log;
    EXPECT_EQ(Prefs().GetInt("themeId", 1), 1);
}

}  // namespace
}  // namespace e2e
