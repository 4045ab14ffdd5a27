// The localization table: languages and keys from CSV, the current language, lookups and damaged tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/LocalizationTable.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr const char* kTable =
    "key,English,German,French\n"
    "language,English,Deutsch,Français\n"
    "New Game,New game,Neues Spiel,Nouvelle partie\n"
    "\"video, later\",\"Not ready,\nlater.\",\"Noch nicht bereit,\nspäter.\",\n"
    "only english,Hello\n";

TEST(LocalizationTableTest, ReadsLanguagesKeysAndTextsInTableOrder) {
    LocalizationTable table;
    table.Load(kTable);
    EXPECT_EQ(table.languages(), (std::vector<std::string>{"English", "German", "French"}));
    EXPECT_EQ(table.currentLanguage(), "English");
    ASSERT_TRUE(table.Has("new game"));  // keys are kept lower case
    EXPECT_FALSE(table.Has("New Game"));
    EXPECT_EQ(table.dictionary().at("language"), (std::vector<std::string>{"English", "Deutsch", "Français"}));
    // A short row leaves the missing texts empty, so every key has one text per language.
    EXPECT_EQ(table.dictionary().at("only english"), (std::vector<std::string>{"Hello", "", ""}));
    EXPECT_EQ(table.Get("video, later"), "Not ready,\nlater.");
}

TEST(LocalizationTableTest, TheCurrentLanguageSwitchesLookupsAndEmptyTextsFallBackToTheFirstLanguage) {
    LocalizationTable table;
    table.Load(kTable);
    table.SetCurrentLanguage("German");
    EXPECT_EQ(table.Get("new game"), "Neues Spiel");
    EXPECT_EQ(table.Get("only english"), "Hello");
    table.SetCurrentLanguage("French");
    EXPECT_EQ(table.Get("video, later"), "Not ready,\nlater.");  // French text left empty

    // A name without a column is still the current language; texts then come from the first one.
    LogCapture log;
    table.SetCurrentLanguage("Klingon");
    EXPECT_EQ(table.currentLanguage(), "Klingon");
    EXPECT_EQ(table.Get("new game"), "New game");
    EXPECT_TRUE(log.Has("Klingon"));

    // Reloading keeps the chosen language.
    table.SetCurrentLanguage("German");
    table.Load(kTable);
    EXPECT_EQ(table.Get("new game"), "Neues Spiel");
}

TEST(LocalizationTableTest, AnUnknownKeyGivesTheEmptyTextAndOneLogLine) {
    LocalizationTable table;
    table.Load(kTable);
    LogCapture log;
    EXPECT_EQ(table.Get("no such key"), "");
    EXPECT_EQ(table.Get("no such key"), "");
    const std::string text = log.Text();
    EXPECT_NE(text.find("no such key"), std::string::npos);
    EXPECT_EQ(text.find("no such key"), text.rfind("no such key")) << text;
}

TEST(LocalizationTableTest, DamagedTablesLeaveOutWhatTheyCannotUseAndSayWhy) {
    struct Case {
        const char* name;
        const char* csv;
        std::vector<std::string> languages;
        std::vector<std::string> keys;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"empty", "", {}, {}, nullptr},
        {"header only", "key,English\n", {"English"}, {}, nullptr},
        {"row without key", "key,English\n,orphan\nok,Fine\n", {"English"}, {"ok"}, "line 2 has no key"},
        {"repeated key", "key,English\nok,First\nOK,Second\n", {"English"}, {"ok"}, "repeats the key 'ok'"},
        {"repeated language", "key,English,English\nok,A,B\n", {"English"}, {"ok"}, "second column"},
        {"unnamed column", "key,,English\nok,A,B\n", {"English"}, {"ok"}, "no language name"},
        {"unclosed quote", "key,English\nok,\"never closed\n", {"English"}, {"ok"}, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        LocalizationTable table;
        table.Load(c.csv);
        EXPECT_EQ(table.languages(), c.languages) << c.name;
        std::vector<std::string> keys;
        for (const auto& [key, texts] : table.dictionary()) {
            keys.push_back(key);
            EXPECT_EQ(texts.size(), table.languages().size()) << c.name;
        }
        EXPECT_EQ(keys, c.keys) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged)) << c.name << ": " << log.Text();
        }
        EXPECT_EQ(table.Get("missing"), "") << c.name;
    }
    LocalizationTable table;
    table.Load("key,English\nok,First\nOK,Second\n");
    EXPECT_EQ(table.Get("ok"), "First");  // the first row of a key wins
}

}  // namespace
}  // namespace engine
