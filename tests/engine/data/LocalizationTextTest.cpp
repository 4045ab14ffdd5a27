// Casing of localized texts in several alphabets, whatever the program's locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/LocalizationText.h"

namespace engine {
namespace {

TEST(LocalizationTextTest, CasesEveryAlphabetAndLeavesUncasedScriptsAlone) {
    struct Case {
        std::string text, lower, upper, title, firstUpper;
    };
    const std::vector<Case> cases = {
        {"NEW game", "new game", "NEW GAME", "NEW Game", "NEW game"},
        {"good luck", "good luck", "GOOD LUCK", "Good Luck", "Good luck"},
        {"don't stop", "don't stop", "DON'T STOP", "Don't Stop", "Don't stop"},
        {"ÉTÉ à l'île", "été à l'île", "ÉTÉ À L'ÎLE", "ÉTÉ À L'île", "ÉTÉ à l'île"},
        {"новая ИГРА", "новая игра", "НОВАЯ ИГРА", "Новая ИГРА", "Новая ИГРА"},
        {"straße", "straße", "STRAßE", "Straße", "Straße"},
        {"3 karten ziehen", "3 karten ziehen", "3 KARTEN ZIEHEN", "3 Karten Ziehen", "3 karten ziehen"},
        {"新游戏 新しいゲーム 새 게임", "新游戏 新しいゲーム 새 게임", "新游戏 新しいゲーム 새 게임",
         "新游戏 新しいゲーム 새 게임", "新游戏 新しいゲーム 새 게임"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationText::Lower(c.text), c.lower) << c.text;
        EXPECT_EQ(LocalizationText::Upper(c.text), c.upper) << c.text;
        EXPECT_EQ(LocalizationText::Title(c.text), c.title) << c.text;
        EXPECT_EQ(LocalizationText::FirstUpper(c.text), c.firstUpper) << c.text;
    }
}

TEST(LocalizationTextTest, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(LocalizationText::Lower("A\xff"
                                      "B"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(LocalizationText::Upper("\xC3"), "\xEF\xBF\xBD");  // a sequence cut short
}

TEST(LocalizationTextTest, ColourTagsGoBeforeCasingSeesThem) {
    EXPECT_EQ(LocalizationText::RemoveColourTags("[ff0000]NEW[-] game"), "NEW game");
    EXPECT_EQ(LocalizationText::RemoveColourTags("[12\n456]x"), "[12\n456]x");  // no line break inside a tag
}

}  // namespace
}  // namespace engine
