// The shared helpers' documented results, table by table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "presentation/Utils.h"
#include "tests/support/TempFolder.h"

namespace VantorGame {
// The values 0 and 3 leave a gap, so 1 and 2 are numbers in range that name no enumerator. The
// tests of ToEnum below rely on that gap.
enum class Shade { Name = 0, Other = 3 };
}
// The specialization sits at global scope because it must be declared in a namespace that encloses
// engine. It also has to come before the first use of the names of Shade, since a template may not
// be specialized after it has been instantiated.
template <>
struct engine::EnumNames<VantorGame::Shade> {
    static constexpr std::pair<VantorGame::Shade, const char*> values[] = {{VantorGame::Shade::Name, "Name"},
                                                                           {VantorGame::Shade::Other, "Other"}};
};

namespace VantorGame {
namespace {

// Minutes are not carried into hours, and two digits are a minimum width, not a limit: 125 is 2 *
// 60 + 5 and gives "02:05", while 6000 gives "100:00".
TEST(UtilsTest, FormatTimeWritesWholeMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {125, "02:05"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::FormatTime(seconds), text) << seconds;
}

TEST(UtilsTest, ParserIntTakesOnlyWhole32BitNumbers) {
    // The second column is the parsed number or the fallback -1 that the loop hands in. Blanks
    // around the number and a plus sign are accepted, but the whole text must be the number, so
    // "12abc" does not give 12. One above the largest int gives the fallback instead of wrapping,
    // while the same magnitude with a minus sign still fits.
    const std::pair<const char*, int> cases[] = {{"42", 42},
                                                 {" -7 ", -7},
                                                 {"+3", 3},
                                                 {"", -1},
                                                 {"4.5", -1},
                                                 {"12abc", -1},
                                                 {"2147483647", 2147483647},
                                                 {"2147483648", -1},
                                                 {"-2147483648", INT_MIN},
                                                 {"- 1", -1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Utils::ParserInt(text, -1), value) << '"' << text << '"';
}

TEST(UtilsTest, ParamsAndListsSplitAsDocumented) {
    // Five pieces give three pairs: "broken" has no equals sign and "c=3=4" has two, so both are
    // dropped, while "d=" is kept with an empty value.
    auto pairs = Utils::ParseUmengParam("a=1;b=2;broken;c=3=4;d=");
    // ASSERT ends the test on a wrong count, so the indexing below cannot run past the end of the
    // vector.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"d", ""}));
    EXPECT_TRUE(Utils::ParseUmengParam("").empty());

    // Empty text gives an optional without a value, unlike ParseUmengParam, which gives an empty
    // list. A caller has to test the result before dereferencing it.
    EXPECT_FALSE(Utils::SplitStr("").has_value());
    // The empty piece between two commas is kept, so later pieces hold their positions.
    EXPECT_EQ(*Utils::SplitStr("x,,y"), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(Utils::JoinToString(std::vector<int>{1, 2, 3}, "|"), "1|2|3");
}

TEST(UtilsTest, ToEnumFallsBackToTheDefault) {
    // The default differs from the expected value here, so a pass cannot come from the fallback.
    EXPECT_EQ(Utils::ToEnum(3, Shade::Name), Shade::Other);
    // 2 falls in the gap of Shade. A plain cast would give a value equal to neither enumerator;
    // the lookup gives the default.
    EXPECT_EQ(Utils::ToEnum(2, Shade::Other), Shade::Other);
    EXPECT_EQ(Utils::ToEnum(std::string("Other"), Shade::Name), Shade::Other);
    EXPECT_EQ(Utils::ToEnum(std::string("name"), Shade::Other), Shade::Other);  // Name is defined, name is not
}

TEST(UtilsTest, LocalizedTextsLoseTagsAndTakeTitleCase) {
    // The keys are in lower case because the lookup lowers the key before it asks the source.
    std::map<std::string, std::string> table = {{"new game", "[ff0000]NEW game[-]"}, {"привет", "ПРИВЕТ мир"}};
    std::string asked;
    // The lambda holds references to table and asked, which are locals, so the source has to be
    // taken out again before the test returns.
    Utils::SetLocalizationSource([&](const std::string& key) {
        asked = key;
        auto it = table.find(key);
        // An empty string is how the source says that it has no text for a key; the helper then
        // answers with the key itself.
        return it == table.end() ? std::string() : it->second;
    });
    // "New Game" is asked for as "new game", the table gives "[ff0000]NEW game[-]", the tags go,
    // and title case turns "NEW game" into "New Game".
    EXPECT_EQ(Utils::GetLocalizationValue("New Game"), "New Game");
    EXPECT_EQ(asked, "new game");
    // The variant with the trailing underscore drops the tags too but leaves the letter case as
    // the table has it.
    EXPECT_EQ(Utils::GetLocalizationValue_("New Game"), "NEW game");
    // Lower case for the key and title case for the result both have to work on Cyrillic letters,
    // not just on ASCII.
    EXPECT_EQ(Utils::GetLocalizationValue("Привет"), "Привет Мир");
    // With the table emptied, the same call must ask the source again. It gets nothing and returns
    // the key as the caller wrote it.
    table.clear();
    EXPECT_EQ(Utils::GetLocalizationValue("New Game"), "New Game");
    // The fallback is not put into title case, or this would read "Unknown Key".
    EXPECT_EQ(Utils::GetLocalizationValue("unknown key"), "unknown key");
    Utils::SetLocalizationSource(nullptr);
}

TEST(UtilsTest, ShuffleIsAPermutationFromTheSharedSource) {
    engine::Random::Global().Seed(7);
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::Shuffle(a);
    // Seeding again with the same number restarts the sequence, so the second shuffle must repeat
    // the first. A Shuffle drawing from a source of its own would break the match.
    engine::Random::Global().Seed(7);
    std::vector<int> b{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting undoes the order, so the comparison shows that no element was lost or doubled.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Every ordering of three items comes up, about equally often.
    std::map<std::vector<int>, int> seen;
    // 6000 shuffles over 3! = 6 orderings give 1000 expected for each. The standard deviation is
    // about 29, so the tolerance of 150 is some five deviations wide, yet narrow enough to show a
    // biased shuffle.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{0, 1, 2};
        Utils::Shuffle(v);
        ++seen[v];
    }
    // An ordering that never came up has no entry in the map and would slip past the loop below,
    // so the number of entries is checked first.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
    std::vector<int> none;
    // Nothing is compared for an empty vector; the call just has to return, without computing an
    // index from a size of zero.
    Utils::Shuffle(none);
}

TEST(UtilsTest, TimeStampsFollowTheClock) {
    // The clock stands at 1800000000 with an offset of 3600 seconds. GetUnixTime ignores the
    // offset, while GetTimeStamp(false) adds it and gives 1800003600.
    engine::ManualClock clock(1800000000, 3600);
    engine::Clock::Install(&clock);
    EXPECT_EQ(Utils::GetUnixTime(), 1800000000);
    EXPECT_EQ(Utils::GetTimeStamp(false), 1800003600);
    // The installed clock is a local, so it is replaced before it goes out of scope.
    engine::Clock::Install(nullptr);
}

TEST(UtilsTest, Md5OfText) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // A digest is 16 bytes written as two hexadecimal digits each, so its length is 32 whatever
    // the input.
    EXPECT_EQ(Utils::Md5Sum("http://example.invalid/icon.png").size(), 32u);
}

TEST(UtilsTest, CreateFileMakesItsFolderAndLogsBoth) {
    const fhtest::TempFolder folder("utils");
    const std::filesystem::path& dir = folder.path();
    const std::string path = (dir / "promo" / "a.bin").string();
    engine::Log::SetLevel(spdlog::level::info);
    engine::Log::CaptureStart();
    Utils::CreateFile(path, {1, 2, 3});
    const std::string log = engine::Log::CaptureStop();
    EXPECT_TRUE(Utils::isFileExists(path));
    EXPECT_NE(log.find("CreateFile file path = " + path), std::string::npos);
    EXPECT_NE(log.find("CreateFile folder = " + (dir / "promo").string()), std::string::npos);
    Utils::DeleteFile(path);
    EXPECT_FALSE(Utils::isFileExists(path));
}

// Whatever the parent's and the object's pivots, the object's rectangle ends up centred on its
// parent's (and, extended, is the parent's rectangle).
TEST(UtilsTest, ResetRectCentresTheObjectInItsParentForAnyPivot) {
    engine::Application app;
    // The midpoint of two opposite corners is the centre of the rectangle whatever its pivot,
    // which a comparison of positions alone would not give.
    auto centre = [](const engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return engine::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    };
    // The centre, three corners and an uneven point are each used for the parent and for the
    // child, which makes 25 combinations.
    const engine::Vector2 pivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 1}, {0.25f, 0.8f}};
    for (const engine::Vector2 parentPivot : pivots) {
        for (const engine::Vector2 ownPivot : pivots) {
            auto* parent = engine::GameObject::CreateRect("parent");
            auto* prt = static_cast<engine::RectTransform*>(parent->transform());
            prt->SetSizeDelta({400, 200});
            prt->SetPivot(parentPivot);
            auto* child = engine::GameObject::CreateRect("child", parent);
            auto* crt = static_cast<engine::RectTransform*>(child->transform());
            crt->SetSizeDelta({100, 50});
            crt->SetPivot(ownPivot);
            // The anchors and the position start out wrong on purpose, so a reset that changed
            // nothing would fail. The z of 7 is there to show that depth survives.
            crt->SetAnchors({0, 0}, {0, 0});
            crt->SetLocalPosition({33, 44, 7});
            const std::string where = "parent pivot " + std::to_string(parentPivot.x) + "," +
                                      std::to_string(parentPivot.y) + " own pivot " + std::to_string(ownPivot.x) + "," +
                                      std::to_string(ownPivot.y);

            // With false the child keeps its own 100 by 50; just the anchors and the position
            // change.
            Utils::ResetRect(child, false);
            EXPECT_EQ(crt->anchorMin(), engine::Vector2(0.5f, 0.5f)) << where;
            EXPECT_EQ(crt->anchorMax(), engine::Vector2(0.5f, 0.5f)) << where;
            EXPECT_EQ(crt->size(), engine::Vector2(100, 50)) << where;
            EXPECT_NEAR(centre(crt).x, centre(prt).x, 1e-3) << where;
            EXPECT_NEAR(centre(crt).y, centre(prt).y, 1e-3) << where;
            EXPECT_EQ(crt->localPosition().z, 7) << where;

            // The same child is reset again, now extended: its size goes from 100 by 50 to the
            // parent's 400 by 200, and the centres must still agree.
            Utils::ResetRect(child, true);
            EXPECT_EQ(crt->size(), engine::Vector2(400, 200)) << where;
            EXPECT_NEAR(centre(crt).x, centre(prt).x, 1e-3) << where;
            EXPECT_NEAR(centre(crt).y, centre(prt).y, 1e-3) << where;
            // No frame runs in this test, so the objects are destroyed at once and do not pile up
            // over the rounds.
            engine::GameObject::DestroyImmediate(parent);
        }
    }
}

TEST(UtilsTest, LoadFromCsvReadsTheResourceText) {
    const fhtest::TempFolder folder("utils-csv");
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "Levels");
    std::ofstream(dir / "Levels" / "goals.csv") << "id,count\n1,5\n";
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir);

    std::istringstream reader = Utils::LoadFromCsv("Levels/goals");
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(reader, line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"id,count", "1,5"}));

    std::istringstream missing = Utils::LoadFromCsv("Levels/none");
    EXPECT_FALSE(std::getline(missing, line));

    engine::Resources::SetRoot(previous);
}

}  // namespace
}  // namespace VantorGame

namespace VantorGame {
namespace {

TEST(UtilsTest, ColourTagsAreRemovedLikeThePatterns) {
    // A tag is "[-]" or exactly six characters in brackets, so "[abc]" with three and "[1234567]"
    // with seven stay. A line break does not count as one of the six, which keeps "[12\n456]".
    // Removal is a single pass: "[[ff0000]]" loses its inner tag and the brackets left over remain
    // as "[]".
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]red[-] plain", "red plain"},
        {"[-][00ff00][-]", ""},
        {"[abc]short [1234567]long", "[abc]short [1234567]long"},
        {"[[ff0000]]", "[]"},
        {"a[12\n456]b", "a[12\n456]b"},
        // Six characters, whatever their bytes: tags holding Chinese, Japanese, Korean or Cyrillic
        // letters go, and six bytes of a wider alphabet are no tag.
        {"[新游戏新游戏]开始", "开始"},
        {"[ゲームゲーム][-]ok", "ok"},
        {"[새게임새게임]", ""},
        {"[Привет]мир[-]", "мир"},
        {"[新游]x", "[新游]x"},
        {"[Прив]x", "[Прив]x"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::FormatColorText(text), expected) << text;
}

}  // namespace
}  // namespace VantorGame
