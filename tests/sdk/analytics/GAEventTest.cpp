// The analytics gateway: level groups and id texts, the exact event names, log lines and file lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "sdk/bus/GAEvent.h"
#include "tests/sdk/analytics/AnalyticsRun.h"
#include "tests/support/LogCapture.h"

namespace {

using VantorGame::GAEvent;
using Deal = GAEvent::Deal;
using Status = GAEvent::ProgressionStatus;

// These tests drive the GAEvent singleton and check both of its outputs: the debug lines held by
// LogCapture and the lines that the installed client appends to the analytics file. SetLevel
// supplies the two fallbacks that level events and progressions draw on, the deal on the table and
// the last recorded id, so it has to run before such a send. Head() rebuilds the leading utc
// member from the test's clock, which lets whole file lines be compared as text. A text compare
// also fixes the order of the members and the form of the numbers.
class GAEventTest : public fhtest::AnalyticsRun {
protected:
    GAEvent& ga() { return *GAEvent::Instance(); }
    // LogCapture::Has accepts part of a line, so this prefix ties the message to its tag and level
    // as well as to its text.
    static std::string Stat(const std::string& line) { return "[Fernhollow] [debug:STAT_INFO] " + line; }
};

// The ids sit on both sides of each tested edge. A band closes on a multiple of 500 counted from
// the start of its kind, so 500 is still group 01 and 501 is 02. Main and random deals stop at
// group 06 and daily deals at 04, however far the id runs on: 9999 is still MainLevel_06 and 19999
// still DailyLevel_04.
TEST_F(GAEventTest, LevelGroupsFollowTheBandsOfEachKindOfDeal) {
    struct Case {
        int id;
        const char* group;
        const char* idText;
    };
    // Example: 10501 lies 501 past the daily start of 10000, so it falls in the second daily band.
    // The id text keeps the whole number behind its letter, giving d10501 and not d501.
    const Case cases[] = {
        {0, "MainLevel_01", "n0"},           {500, "MainLevel_01", "n500"},       {501, "MainLevel_02", "n501"},
        {2500, "MainLevel_05", "n2500"},     {2501, "MainLevel_06", "n2501"},     {9999, "MainLevel_06", "n9999"},
        {10000, "DailyLevel_01", "d10000"},  {10500, "DailyLevel_01", "d10500"},  {10501, "DailyLevel_02", "d10501"},
        {11500, "DailyLevel_03", "d11500"},  {11501, "DailyLevel_04", "d11501"},  {19999, "DailyLevel_04", "d19999"},
        {20000, "RandomLevel_01", "r20000"}, {20500, "RandomLevel_01", "r20500"}, {21000, "RandomLevel_02", "r21000"},
        {22500, "RandomLevel_05", "r22500"}, {22501, "RandomLevel_06", "r22501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The capture has to exist before LevelGroup runs, because the GROUP line is written by
        // that call.
        LogCapture log;
        EXPECT_EQ(GAEvent::LevelGroup(c.id), c.group);
        EXPECT_TRUE(log.Has(std::string("[debug:GROUP] ") + c.group));
        EXPECT_EQ(GAEvent::LevelIdText(c.id), c.idText);
    }
}

// Tags go up in steps of five wins, with the upper edge included: 1 to 5 give Complete5, 6 starts
// Complete10 and 20 is still Complete20. Whatever lies outside 1 to 20 takes Complete30, and that
// covers zero and negative totals as well as 21.
TEST_F(GAEventTest, WinTagsBandTheTotalOfWonGames) {
    const std::pair<int, const char*> cases[] = {{0, "Complete30"},  {1, "Complete5"},   {5, "Complete5"},
                                                 {6, "Complete10"},  {11, "Complete15"}, {16, "Complete20"},
                                                 {20, "Complete20"}, {21, "Complete30"}, {-3, "Complete30"}};
    for (auto [wins, tag] : cases) EXPECT_EQ(GAEvent::TagFor(wins), tag) << wins;
}

// Each operation writes one debug line at STAT_INFO and then exactly one line to the analytics file.
TEST_F(GAEventTest, EachOperationLogsItsLineAndRecordsOneEvent) {
    // The source and the local deal both name n12, so a row gives the same id whether it passes
    // the deal itself or leaves it to the source.
    SetLevel(Deal{12, "n12"}, 12);
    const Deal deal{12, "n12"};
    struct Case {
        const char* name;
        std::function<void(GAEvent&)> send;
        std::string log;
        std::string line;  // after the run's head
    };
    // The log text and the recorded event can differ on purpose. SendSimple with a text logs the
    // key with its {0} still open while the file gets the filled name, whereas the custom number
    // is filled in both, with 4 padded to 04. Amounts and values are written as floating numbers
    // (87.0), but a purchase is a whole number of cents, so 19.99 becomes 1999.
    const Case cases[] = {
        {"simple", [](GAEvent& g) { g.SendSimple(GAEvent::COUNT_START_OPEN); }, "GA DesignEvent: key=Count:StartOpen;",
         R"("type":"design","eventId":"Count:StartOpen"})"},
        {"simple with a text", [](GAEvent& g) { g.SendSimple(GAEvent::COUNT_CHANGE_SKIN, "3"); },
         "GA DesignEvent: key=Count:ChengSkin:{0};", R"("type":"design","eventId":"Count:ChengSkin:3"})"},
        {"custom number", [](GAEvent& g) { g.SendCustom(GAEvent::QUEST_DAILY_COMPLETED, 4); },
         "GA DesignEvent: key=QuestDaily:Completed:04;", R"("type":"design","eventId":"QuestDaily:Completed:04"})"},
        {"custom deal", [&](GAEvent& g) { g.SendCustom("Count:Level:{0}", deal); },
         "GA DesignEvent: level=n12;key=Count:Level:{0}", R"("type":"design","eventId":"Count:Level:n12"})"},
        {"flow of an advertising event", [](GAEvent& g) { g.SendFlow(GAEvent::AD_INTERSTITIAL_REQUEST, "admob", ""); },
         "GA DesignEvent: flow:key=ADInterstitial:Request:admob",
         R"("type":"design","eventId":"ADInterstitial:Request:admob"})"},
        {"flow with a value", [](GAEvent& g) { g.SendFlow(GAEvent::LV_STEP, 87, "MainLevel_01", "n12"); },
         "GA DesignEvent: flow:key=LVStep:MainLevel_01:n12,87",
         R"("type":"design","eventId":"LVStep:MainLevel_01:n12","value":87.0})"},
        {"resource earned", [](GAEvent& g) { g.GetResource("wand", 1, "video", "RVWand"); },
         "GA ResourceEvent Get: currency=wand;amount=1;itemtype=video;itemid=RVWand",
         R"("type":"resource","flowType":"Source","currency":"wand","amount":1.0,"itemType":"video","itemId":"RVWand"})"},
        {"resource spent", [](GAEvent& g) { g.CostResource("wand", 2, "game", "use"); },
         "GA ResourceEvent Cost: currency=wand;amount=2;itemtype=game;itemid=use",
         R"("type":"resource","flowType":"Sink","currency":"wand","amount":2.0,"itemType":"game","itemId":"use"})"},
        {"purchase", [](GAEvent& g) { g.SendPurchase(19.99, "shop", "no_ads", "iap"); },
         "GA BusinessEvent amount=1999;itemType=iap;itemId=no_ads;cartType=shop",
         R"("type":"business","currency":"USD","amount":1999,"itemType":"iap","itemId":"no_ads","cartType":"shop"})"},
        {"progression of a dealt game", [&](GAEvent& g) { g.SendProgression(Status::Start, "MainLevel_01", &deal); },
         "GA ProgressionEvent: status=Start;MainLevel_01 lid=n12",
         R"("type":"progression","status":"Start","progression01":"MainLevel_01","progression02":"n12"})"},
    };
    // The file is not cleared between rows, so this running count is what proves that a send adds
    // exactly one line, neither none nor two.
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture per row keeps a line logged by an earlier row from satisfying this row's
        // check.
        LogCapture log;
        c.send(ga());
        EXPECT_TRUE(log.Has(Stat(c.log))) << log.Text();
        const auto lines = Lines();
        // This is an assertion rather than an expectation because lines.back() below needs a line
        // to exist.
        ASSERT_EQ(lines.size(), ++expected);
        EXPECT_EQ(lines.back(), Head() + c.line);
    }
}

// The names the analytics service receives for the game's level events and its ad events.
TEST_F(GAEventTest, TheCatalogueRecordsEveryEventUnderItsExactName) {
    // Deal 12 falls in the first main band, which is why each level event below ends in
    // MainLevel_01:n12.
    SetLevel(Deal{12, "n12"}, 12);
    // The strings are written out in full instead of being built from the constants, so a changed
    // constant fails here and does not silently rename an event.
    const std::pair<const char*, const char*> level[] = {
        {GAEvent::RS_UNDO, "RSUndo:MainLevel_01:n12"},
        {GAEvent::RS_HINT, "RSHint:MainLevel_01:n12"},
        {GAEvent::RV_WAND_SHOW, "RVWand:Show:MainLevel_01:n12"},
        {GAEvent::RV_WAND_CLOSE, "RVWand:Close:MainLevel_01:n12"},
        {GAEvent::RV_WAND_CLICK, "RVWand:Click:MainLevel_01:n12"},
        {GAEvent::RV_WAND_WATCH, "RVWand:Watch:MainLevel_01:n12"},
        {GAEvent::RV_WAND_FAILED, "RVWand:Failed:MainLevel_01:n12"},
        {GAEvent::RV_WAND_FINISHED, "RVWand:Finished:MainLevel_01:n12"},
        {GAEvent::RS_WAND_SOURCE_ADS, "RSWand:SourceAds:MainLevel_01:n12"},
        {GAEvent::RS_WAND_SINK_GAME, "RSWand:SinkGame:MainLevel_01:n12"},
        {GAEvent::RS_WAND_SINK_TIMES_1, "RSWand:SinkTimes_1:MainLevel_01:n12"},
        {GAEvent::RS_WAND_SINK_TIMES_2, "RSWand:SinkTimes_2:MainLevel_01:n12"},
        {GAEvent::RS_WAND_SINK_TIMES_3, "RSWand:SinkTimes_3:MainLevel_01:n12"},
        {GAEvent::LV_UNFINISH_QUIT, "LVUnfinish:Quit:MainLevel_01:n12"},
        {GAEvent::LV_UNFINISH_RESUME, "LVUnfinish:Resume:MainLevel_01:n12"},
        {GAEvent::LV_DRAW, "LVDraw:MainLevel_01:n12"},
        {GAEvent::LV_PLAY_STYLE_BACK_FROM_SITE, "LVPlayStyle:BackFromSite:MainLevel_01:n12"},
        {GAEvent::LV_STEP, "LVStep:MainLevel_01:n12"},
    };
    // Advertising events take the network's name as their last part, and the deal on the table
    // does not appear in them.
    const std::pair<const char*, const char*> ads[] = {
        {GAEvent::AD_BANNER_LOADED, "ADBanner:Loaded:fb"},
        {GAEvent::AD_BANNER_FAIL, "ADBanner:Fail:fb"},
        {GAEvent::AD_BANNER_REQUEST, "ADBanner:Request:fb"},
        {GAEvent::AD_INTERSTITIAL_LOADED, "ADInterstitial:Loaded:fb"},
        {GAEvent::AD_INTERSTITIAL_FAIL, "ADInterstitial:Fail:fb"},
        {GAEvent::AD_INTERSTITIAL_OPEN, "ADInterstitial:Open:fb"},
        {GAEvent::AD_INTERSTITIAL_REQUEST, "ADInterstitial:Request:fb"},
        {GAEvent::AD_REWARD_VIDEO_LOADED, "ADRewardVideo:Loaded:fb"},
        {GAEvent::AD_REWARD_VIDEO_FAIL, "ADRewardVideo:Fail:fb"},
        {GAEvent::AD_REWARD_VIDEO_OPEN, "ADRewardVideo:Open:fb"},
        {GAEvent::AD_REWARD_VIDEO_FINISH, "ADRewardVideo:Finish:fb"},
        {GAEvent::AD_REWARD_VIDEO_REQUEST, "ADRewardVideo:Request:fb"},
    };
    // Names are collected in the order of sending and compared as one list, so a missing, doubled
    // or reordered event fails too.
    std::vector<std::string> expected;
    for (auto [key, name] : level) {
        ga().SendUserResources(key, 1);
        expected.push_back(name);
    }
    for (auto [key, name] : ads) {
        ga().SendFlow(key, "fb", "");
        expected.push_back(name);
    }
    // Padding depends on the key: the daily quest reward turns 7 into 07, while the quest count
    // leaves 3 as it is.
    ga().SendCustom(GAEvent::QUEST_DAILY_REWARDED, 7);
    ga().SendCustom(GAEvent::COUNT_QUEST_TODAY, 3);
    ga().SendCustom(GAEvent::COUNT_CHANGE_SKIN, 11);
    expected.insert(expected.end(), {"QuestDaily:Rewarded:07", "Count:QuestToday:3", "Count:ChengSkin:11"});

    std::vector<std::string> recorded;
    // Both parse and at throw on a line that is not JSON or has no eventId, so a stray record of
    // another type fails the test instead of being passed over.
    for (const auto& line : Lines()) recorded.push_back(nlohmann::json::parse(line).at("eventId"));
    EXPECT_EQ(recorded, expected);
}

TEST_F(GAEventTest, LevelEventsNameTheDealOnTheTableElseTheLastRecordedOne) {
    struct Case {
        const char* name;
        std::optional<Deal> deal;
        int last;
        const char* key;
        int value;
        std::vector<std::string> lines;  // after the head
    };
    // The deal on the table comes first, then the last recorded id, and with neither nothing is
    // sent; -1 stands for no record. A recorded 10042 is enough to work out both parts,
    // DailyLevel_01 and d10042. Deal 20600 is 600 into the random range and so in its second band.
    // A value of 0 leaves the value member out of the line.
    const Case cases[] = {
        {"last recorded daily deal",
         std::nullopt,
         10042,
         GAEvent::RS_UNDO,
         1,
         {R"("type":"design","eventId":"RSUndo:DailyLevel_01:d10042","value":1.0})"}},
        {"deal on the table, no value",
         Deal{20600, "r20600"},
         12,
         GAEvent::LV_UNFINISH_QUIT,
         0,
         {R"("type":"design","eventId":"LVUnfinish:Quit:RandomLevel_02:r20600"})"}},
        {"the deal wins over the record",
         Deal{7, "n7"},
         10042,
         GAEvent::LV_DRAW,
         31,
         {R"("type":"design","eventId":"LVDraw:MainLevel_01:n7","value":31.0})"}},
        {"no deal at all", std::nullopt, -1, GAEvent::RS_HINT, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without a file. Removing one that does not exist is no error, and
        // Lines() then gives an empty list, which is what the last row expects.
        std::filesystem::remove(*engine::DataFolder::Current().Resolve(engine::AnalyticsClient::kFile));
        SetLevel(c.deal, c.last);
        LogCapture log;
        ga().SendUserResources(c.key, c.value);
        std::vector<std::string> expected;
        for (const auto& l : c.lines) expected.push_back(Head() + l);
        EXPECT_EQ(Lines(), expected);
        // An event that cannot be named must leave no trace in the log either, not just none in
        // the file.
        if (c.lines.empty()) {
            EXPECT_FALSE(log.Has("GA DesignEvent"));
        }
    }
}

TEST_F(GAEventTest, ProgressionWithoutADealNamesTheLastRecordedDealOrSendsNothing) {
    SetLevel(std::nullopt, 42);
    LogCapture log;
    ga().SendProgression(Status::Complete, "MainLevel_01", nullptr);
    // With only the record to go by, the log shows the bare number 42, while the file gets the id
    // text n42 made from it.
    EXPECT_TRUE(log.Has(Stat("GA ProgressionEvent: status=Complete;MainLevel_01;lid=42")));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(
        Lines()[0],
        Head() + R"("type":"progression","status":"Complete","progression01":"MainLevel_01","progression02":"n42"})");

    const Deal unnamed{42, ""};
    // The source still offers 42 as the last record at this point, so the missing line shows that
    // the record does not step in for a deal the caller has passed.
    ga().SendProgression(Status::Start, "MainLevel_01", &unnamed);
    SetLevel(std::nullopt, -1);
    ga().SendProgression(Status::Complete, "MainLevel_01", nullptr);
    // One count covers both sends above: the line from the first progression is still the only
    // one.
    EXPECT_EQ(Lines().size(), 1u);
}

// The tag is state kept by the gateway: setting it logs nothing at STAT_INFO, and it shows up only
// as dimension01 on the next event, between the utc member and the type. SetTag takes the number
// of wins, so 21 becomes Complete30 by the bands tested above.
TEST_F(GAEventTest, TheWinTagMarksTheEventsAfterIt) {
    LogCapture log;
    ga().SetTag(21);
    EXPECT_FALSE(log.Has("STAT_INFO"));
    ga().SendSimple(GAEvent::COUNT_START_OPEN);
    EXPECT_EQ(Lines().at(0), Head() + R"("dimension01":"Complete30","type":"design","eventId":"Count:StartOpen"})");
}

TEST_F(GAEventTest, PurchasesAreSentInWholeCents) {
    // Part cents are cut off, so 1.239 gives 123. Plain truncation would not do, though: 0.29 *
    // 100 is 28.999999999999996 in a double, and the result must still be 29. Amounts that are not
    // finite or are far too large are sent as 0.
    const std::pair<double, const char*> cases[] = {{19.99, "1999"}, {0.29, "29"},
                                                    {1.239, "123"},  {std::nan(""), "0"},
                                                    {1e12, "0"},     {-std::numeric_limits<double>::infinity(), "0"}};
    for (auto [amount, cents] : cases) {
        LogCapture log;
        ga().SendPurchase(amount, "shop", "id", "type");
        // The closing semicolon makes the match exact; without it 1239 would pass for 123.
        EXPECT_TRUE(log.Has(std::string("GA BusinessEvent amount=") + cents + ";")) << amount;
    }
}

TEST_F(GAEventTest, ASourceBoundToAnObjectIsNotReadOnceTheObjectIsGone) {
    auto* owner = engine::GameObject::Create("controller");
    int reads = 0;
    // The source captures a local of this test by reference, so it must not be called once its
    // owner has been destroyed.
    ga().SetLevelSource({[&reads] {
                             ++reads;
                             return std::optional<Deal>(Deal{12, "n12"});
                         },
                         [] { return 12; }},
                        owner);
    ga().SendUserResources(GAEvent::RS_UNDO, 1);
    engine::GameObject::DestroyImmediate(owner);
    // Neither function may be used now. Reading the deal would raise the count to 2, and reading
    // the last id of 12 would be enough to write a second line.
    ga().SendUserResources(GAEvent::RS_UNDO, 1);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Lines().size(), 1u);
}

}  // namespace
