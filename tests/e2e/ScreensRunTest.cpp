// The real program choosing its language on a fresh data folder from the device's locale, or from
// the player's stored choice, and showing the bars' texts in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameLabel = "Seat2/Game/Button/Label";
constexpr const char* kScoreLabel = "uiTop/TopBar/Score/Label";

// Sets the locale variables for the program started within its life; the test's own are put back.
class Locale {
public:
    explicit Locale(const char* lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~Locale() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct LanguageCase {
    const char* lang;
    const char* stored;     // the player's choice already in the store, or empty
    const char* chosen;     // the language the device's locale picks ("supported language = " ends there)
    const char* notListed;  // a later column the choice stops before
    const char* game;       // the bottom bar's game button
    const char* score;      // the top bar's score label, upper case
};

TEST(ScreensRunTest, AFreshFolderFollowsTheLocaleAndAStoredChoiceWins) {
    const LanguageCase cases[] = {
        {"de_DE.UTF-8", "", "German", "French", "Spiel", "PUNKTE"},
        {"zh_CN.UTF-8", "", "ChineseSimplified", "ChineseTraditional", "游戏", "得分"},
        {"ru_RU.UTF-8", "", "Russian", "Japanese", "Игра", "ОЧКИ"},
        {"de_DE.UTF-8", "Japanese", nullptr, nullptr, "ゲーム", "スコア"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " stored '" + c.stored + "'");
        const fs::path dir = ProgramRun::NewFolder(std::string("screens-") + c.lang + c.stored);
        if (*c.stored) {
            fs::create_directories(dir / "data");
            engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
            prefs.SetString("language", c.stored);
            prefs.Save();
        }
        std::ofstream(dir / "run.script") << "wait 3\ntext " << kGameLabel << "\ntext " << kScoreLabel << "\nquit\n";
        ProgramRun run;
        {
            const Locale locale(c.lang);
            run = ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", "info",
                                          "--seed", "7", "--script", (dir / "run.script").string()});
        }
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_NE(run.log.find(std::string("script: text at ") + kGameLabel + ": \"" + c.game + "\""),
                  std::string::npos)
            << run.log;
        EXPECT_NE(run.log.find(std::string("script: text at ") + kScoreLabel + ": \"" + c.score + "\""),
                  std::string::npos)
            << run.log;
        if (c.chosen) {
            EXPECT_NE(run.log.find(std::string("supported language = ") + c.chosen + "\n"), std::string::npos)
                << run.log;
            EXPECT_EQ(run.log.find(std::string("supported language = ") + c.notListed + "\n"), std::string::npos)
                << "the search goes on past the device's language\n"
                << run.log;
        } else {
            EXPECT_EQ(run.log.find("supported language = "), std::string::npos) << "a stored choice needs no search";
        }
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        EXPECT_EQ(prefs.GetString("language", ""), c.stored) << "the device's language is not stored as a choice";
        if (!HasFailure()) fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace e2e
