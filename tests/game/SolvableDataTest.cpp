// Deal sets: loading one frame after creation, bad lists, the winning choice by wins and dp, recent deals, daily and random deals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Resources.h"
#include "game/SolvableData.h"
#include "stats/DataStatistics.h"
#include "tests/support/AppRun.h"
#include "tests/support/TestName.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Every fixture entry carries this one deal: seven columns of one to seven cards, 28 in all. A
// card is written suit-rank, and a test below relies on 3-2 being the two of diamonds.
constexpr const char* kLine =
    "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 "
    "1-2 3-3 |1-12 2-5 2-3 1-7 0-5 3-13 0-4";

// Deal ids by level in the fixture's winning list: level 0 holds the fifteen beginners' deals and
// 1, 2, 3; level L (1, 1.1, 2, 3, 4) holds L * 100 + 1 ... + 6.
std::map<float, std::vector<int>> FixtureLevels() {
    std::map<float, std::vector<int>> levels;
    levels[0] = {1, 2, 3};
    levels[0].insert(levels[0].end(), SolvableData::BEGINNER_ROUNDS.begin(), SolvableData::BEGINNER_ROUNDS.end());
    // Adding 0.5 before the cast rounds to the nearest whole number, so level 1.1 gives 110 and
    // the ids 111 to 116 even if the product falls a little short.
    for (float lv : {1.0f, 1.1f, 2.0f, 3.0f, 4.0f})
        for (int k = 1; k <= 6; ++k) levels[lv].push_back(static_cast<int>(lv * 100 + 0.5f) + k);
    return levels;
}

// extra goes in raw after the data, so it must be empty or start with its own comma.
std::string Entry(const std::string& key, int id, const std::string& extra) {
    return "\"" + key + "\":{\"id\":" + std::to_string(id) + ",\"data\":\"" + kLine + "\"" + extra + "}";
}

class SolvableDataTest : public ::testing::Test {
protected:
    // The resource root must point at the run's own folder before the app starts, and the seed is
    // fixed so that the random choices below can be repeated.
    void SetUp() override {
        fs::create_directories(run_.dir() / "assets" / "Levels");
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(run_.dir() / "assets");
        engine::Random::Global().Seed(20240611);
        run_.Start();
    }
    void TearDown() override {
        run_.Stop();
        engine::Resources::SetRoot(oldRoot_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(run_.dir() / "assets" / "Levels" / (name + ".json")) << text;
    }
    // Ids start at 10000 in the daily list and 20000 in the random one, so an id alone tells its
    // list. The default gives more daily deals than a year has days.
    void WriteFixtureLists(int dailyCount = 400, int randomCount = 10) {
        std::string winning = "{";
        int n = 0;
        for (const auto& [lv, ids] : FixtureLevels())
            for (int id : ids) {
                // n runs on over all levels, which keeps the keys unique and puts a comma before
                // each entry but the first. fmt writes the level in its shortest form, 1.1 and not
                // 1.100000.
                winning += (n ? "," : "") + Entry("w" + std::to_string(n), id, ",\"lv\":" + fmt::format("{}", lv));
                ++n;
            }
        Write("winningLevel", winning + "}");
        std::string daily = "{";
        for (int k = 0; k < dailyCount; ++k) daily += (k ? "," : "") + Entry(std::to_string(k), 10000 + k, "");
        Write("dailyLevel", daily + "}");
        std::string random = "{";
        for (int k = 0; k < randomCount; ++k) random += (k ? "," : "") + Entry(std::to_string(k), 20000 + k, "");
        Write("RandomLevel", random + "}");
    }
    // The deal sets with loaded lists and a player with these wins past (or within) the
    // protected games.
    SolvableData* Player(int wins, int dp, int playtimes = 100) {
        // The statistics and the deal sets are shared objects, so a second call in one test works
        // on the same ones; tests that call this again clear lastTenRound themselves.
        DataStatistics* stats = DataStatistics::Instance();
        stats->dataSave.winTimes = wins;
        stats->dataSave.playtimes = playtimes;
        stats->dataSave.difficultyPoint = dp;
        SolvableData* data = SolvableData::Instance();
        data->LoadLists();
        return data;
    }
    // The level of the last winning deal chosen.
    float LevelOf(int id) {
        for (const auto& [lv, ids] : FixtureLevels())
            for (int i : ids)
                if (i == id) return lv;
        return -1;
    }
    int Deal(SolvableData* data) {
        auto round = data->GetRoundByDp(data->dic_roundList);
        EXPECT_TRUE(round);
        return round ? round->id : -1;
    }

    fs::path oldRoot_;
    engine::ManualClock clock_;
    fhtest::AppRun run_{fhtest::TestName("solvable"), {.clock = &clock_, .dataFolder = "data"}};
};

TEST_F(SolvableDataTest, ListsLoadOneFrameAfterCreationGroupedAsTheChoiceNeedsThem) {
    WriteFixtureLists(5, 3);
    SolvableData* data = SolvableData::Instance();
    EXPECT_EQ(SolvableData::winningID, -1);
    EXPECT_FALSE(data->Loaded());
    EXPECT_TRUE(data->dic_roundList.empty());
    run_.app().Frame(1.0f / 60);
    ASSERT_TRUE(data->Loaded());
    EXPECT_EQ(data->dic_roundList.size(), 6u);
    // The fifteen beginners' deals and 1, 2, 3. The fixture writes those three first, so index 3
    // is the first beginners' deal.
    ASSERT_EQ(data->dic_roundList[0].size(), 18u);
    EXPECT_EQ(data->dic_roundList[0][3].id, 2014);  // file order within a level
    EXPECT_EQ(data->dic_roundList[1.1f].front().id, 111);
    EXPECT_EQ(data->dic_DailyList.size(), 5u);
    // Daily deals carry no level and are keyed by their id instead, as a float; ids of this size
    // are exact in one.
    EXPECT_EQ(data->dic_DailyList[10003.0f].front().id, 10003);
    EXPECT_EQ(data->dic_RandomList.size(), 3u);
}

TEST_F(SolvableDataTest, BrokenListsAreLoggedAndDealNothing) {
    // The text stops after a comma with no closing brace, so the whole list is refused, its good
    // first entry included.
    Write("winningLevel", "{\"a\":{\"id\":5,\"data\":\"3-2\",\"lv\":2},\"b\":[1],\"c\":{\"data\":\"3-2\"},");
    // Here the text parses and single entries fall out: b repeats the id of a, and c is a number.
    // RandomLevel is not written at all.
    Write("dailyLevel", "{\"a\":{\"id\":10000,\"data\":\"0-1\"},\"b\":{\"id\":10000,\"data\":\"0-2\"},\"c\":7}");
    engine::Log::CaptureStart();
    SolvableData* data = Player(50, 0);
    EXPECT_EQ(data->GetRoundByDp(data->dic_roundList), nullptr);
    EXPECT_EQ(data->GetRandomRound(), nullptr);
    const auto daily = data->GetDailyRound(45);  // wraps to the one daily deal kept
    const std::string log = engine::Log::CaptureStop();
    EXPECT_NE(log.find("Levels/winningLevel is not a JSON object"), std::string::npos);
    EXPECT_NE(log.find("Levels/RandomLevel is missing"), std::string::npos);
    EXPECT_NE(log.find("identifier 10000 repeats"), std::string::npos);
    EXPECT_NE(log.find("entry \"c\" is not a deal"), std::string::npos);
    EXPECT_NE(log.find("no deal"), std::string::npos);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->cardList[0].front(), CardSolvableItem(CardBase::Suit::Spades, 1));

    // A winning list with neither level 0 nor the level the player is due.
    data->dic_roundList.clear();
    SolvableData::ParseLevelList("{\"a\":{\"id\":5,\"data\":\"3-2\",\"lv\":7}}", "w", true, data->dic_roundList);
    engine::Log::CaptureStart();
    EXPECT_EQ(data->GetRoundByDp(data->dic_roundList), nullptr);
    EXPECT_NE(engine::Log::CaptureStop().find("neither level"), std::string::npos);
}

TEST_F(SolvableDataTest, TheWinsAndDpChooseTheLevel) {
    struct Case {
        int wins, dp;
        std::set<float> levels;
    };
    // The wins add an offset to dp, and the sum picks the level: 11 wins with dp 40 give 40 + 50 =
    // 90, above 80, so level 1, joined by 1.1 from 11 wins on. 13 wins with dp 20 give 30, so
    // level 3.
    const std::vector<Case> cases = {
        {3, 150, {0}},         // not past the protected games: no offset
        {4, 0, {2}},           // (4 - 3) mod 4 = 1: +50
        {7, 0, {1}},           // (7 - 3) mod 4 = 0: +90
        {10, 0, {1}},          // +90, key 1 but only from 11 wins with 1.1
        {11, 40, {1, 1.1f}},   // +50 = 90
        {12, 20, {2}},         // +50 = 70
        {13, 20, {3}},         // +10 = 30
        {13, 31, {2}},         // +10 = 41
        {75, 0, {3}},          // (75 - 70) mod 6 = 5: +10
        {70, 200, {1, 1.1f}},  // +50 = 250
        {32, 0, {3}},          // (32 - 30) mod 6 = 2: +10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wins " + std::to_string(c.wins) + ", dp " + std::to_string(c.dp));
        WriteFixtureLists();
        SolvableData* data = Player(c.wins, c.dp);
        std::set<float> seen;
        for (int i = 0; i < 30; ++i) {
            // The memory is emptied before each draw so that neither the rule against repeats nor
            // the starting over of a used-up level sways the result. Thirty draws must show every
            // expected level and no other.
            data->lastTenRound.clear();
            seen.insert(LevelOf(Deal(data)));
        }
        EXPECT_EQ(seen, c.levels);
    }

    // The raised value's bounds; 0 gives level 4, which the wins' offsets keep out of reach.
    struct Key {
        int dp;
        float level;
    };
    // With 13 wins 10 is added: dp 30 gives 40, the top of level 3, and 31 gives 41, the bottom of
    // level 2. Likewise 80 is still level 2 and 81 is level 1. A sum of exactly 0 is level 4, and
    // -1 falls to level 0.
    for (const Key k : std::vector<Key>{{-10, 4}, {-9, 3}, {30, 3}, {31, 2}, {70, 2}, {71, 1}, {-11, 0}}) {
        int raised = 0;
        EXPECT_EQ(SolvableData::ChooseLevel(13, k.dp, 3, raised), k.level) << k.dp;
        EXPECT_EQ(raised, k.dp + 10);
    }
}

TEST_F(SolvableDataTest, MissingLevelFallsBackToLevelZero) {
    WriteFixtureLists();
    SolvableData* data = Player(75, 0);
    data->dic_roundList.erase(3.0f);
    EXPECT_EQ(LevelOf(Deal(data)), 0);
}

TEST_F(SolvableDataTest, BeginnersGetTheirDealsAndNeverOneOfTheLastFive) {
    WriteFixtureLists();
    const std::set<int> beginners(SolvableData::BEGINNER_ROUNDS.begin(), SolvableData::BEGINNER_ROUNDS.end());
    // No wins: beginners' deals, repeats allowed, nothing remembered.
    SolvableData* data = Player(0, 0, 0);
    // Two hundred draws from fifteen deals make a repeat in a row all but certain; last starts at
    // -1, which is no deal's id.
    bool repeated = false;
    int last = -1;
    for (int i = 0; i < 200; ++i) {
        const int id = Deal(data);
        EXPECT_TRUE(beginners.count(id)) << id;
        repeated = repeated || id == last;
        last = id;
    }
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(data->lastTenRound.empty());

    // One and two wins: never one of the last five dealt.
    for (int wins : {1, 2}) {
        data = Player(wins, 0, wins);
        data->lastTenRound.clear();
        std::vector<int> dealt;
        for (int i = 0; i < 100; ++i) {
            const int id = Deal(data);
            EXPECT_TRUE(beginners.count(id)) << id;
            for (size_t back = 1; back <= 5 && back <= dealt.size(); ++back)
                EXPECT_NE(id, dealt[dealt.size() - back]) << "deal " << i;
            dealt.push_back(id);
            EXPECT_LE(data->lastTenRound.size(), 5u);
        }
    }

    // At the protected count: any level-0 deal, the last five still kept out.
    data = Player(3, 0, 3);
    // The pool is now the whole of level 0, so 1, 2 and 3 turn up as well and make 18. Once five
    // are remembered, 13 deals are open to each draw.
    data->lastTenRound.clear();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(Deal(data));
    EXPECT_EQ(seen.size(), 18u);
    EXPECT_EQ(data->lastTenRound.size(), 5u);
}

TEST_F(SolvableDataTest, PastTheProtectedGamesNoDealRepeatsUntilTheLevelIsUsedUp) {
    WriteFixtureLists();
    SolvableData* data = Player(12, 20);  // level 2: six deals
    std::vector<int> dealt;
    for (int i = 0; i < 6; ++i) dealt.push_back(Deal(data));
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 6u);
    // Unlike in the protected games, the memory is not cut to five here: it holds all six in the
    // order dealt.
    EXPECT_EQ(data->lastTenRound, dealt);

    // Used up: the level starts over, but not with the deal just dealt.
    engine::Log::CaptureStart();
    const int next = Deal(data);
    EXPECT_NE(engine::Log::CaptureStop().find("starts over"), std::string::npos);
    EXPECT_NE(next, dealt.back());
    EXPECT_EQ(LevelOf(next), 2);
    EXPECT_EQ(data->lastTenRound, (std::vector<int>{dealt.back(), next}));

    // A level of one deal gives it every time.
    data->dic_roundList[2.0f].resize(1);
    data->lastTenRound.clear();
    // With 201 alone left, the rule against dealing the last one again has to give way, or there
    // would be no deal.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Deal(data), 201);
}

TEST_F(SolvableDataTest, AChoiceIsRecordedAndLogged) {
    WriteFixtureLists();
    SolvableData* data = Player(75, 0);
    engine::Log::CaptureStart();
    auto round = data->GetRoundByDp(data->dic_roundList);
    const std::string log = engine::Log::CaptureStop();
    ASSERT_TRUE(round);
    EXPECT_EQ(round->roundType, CardSolvableRound::RoundType::normal);
    EXPECT_EQ(round->roundId, "n" + std::to_string(round->id));
    EXPECT_EQ(SolvableData::winningID, round->id);
    EXPECT_EQ(DataStatistics::Instance()->GetLastRoundId(), round->id);
    // The logged dp is the raised value: 0 plus the 10 that 75 wins add.
    EXPECT_NE(log.find("roundId=" + std::to_string(round->id) + ";lv=3;dp=10;win=75"), std::string::npos);
    EXPECT_EQ(round->cardList[0].front(), CardSolvableItem(CardBase::Suit::Diamonds, 2));
}

TEST_F(SolvableDataTest, TheDayOfTheYearPicksTheDailyDeal) {
    struct Case {
        int listSize, day, id;
    };
    // The day modulo the list's size is the index: 310 in a list of 300 gives 10 and so id 10010,
    // and 366 in a list of 366 gives 0. The day is not shifted, so day 45 gives index 45.
    for (const Case c : std::vector<Case>{
             {400, 45, 10045}, {400, 366, 10366}, {300, 310, 10010}, {366, 366, 10000}, {300, 300, 10000}}) {
        SCOPED_TRACE("list " + std::to_string(c.listSize) + ", day " + std::to_string(c.day));
        WriteFixtureLists(c.listSize);
        SolvableData* data = Player(0, 0);
        // Each pass writes another list size, but the deal sets are shared, so the daily list is
        // emptied and parsed again from the file just written.
        data->dic_DailyList.clear();
        ASSERT_TRUE(SolvableData::ParseLevelList(*engine::Resources::LoadText("Levels/dailyLevel"), "d", false,
                                                 data->dic_DailyList));
        auto round = data->GetDailyRound(c.day);
        ASSERT_TRUE(round);
        EXPECT_EQ(round->id, c.id);
        EXPECT_EQ(round->roundId, "d" + std::to_string(c.id));
        EXPECT_EQ(round->roundType, CardSolvableRound::RoundType::daily);
        EXPECT_EQ(SolvableData::winningID, c.id);
        EXPECT_EQ(DataStatistics::Instance()->GetLastRoundId(), c.id);
    }
}

TEST_F(SolvableDataTest, ADealIsFoundByItsNumberInTheListOfItsRange) {
    WriteFixtureLists(5, 3);
    SolvableData* data = Player(20, 50);
    // Three of the misses sit one past the end of a list: with five daily and three random deals
    // the last ids are 10004 and 20002, and level 4 ends at 406.
    struct Case {
        int number;
        CardSolvableRound::RoundType type;
        bool found;
    } cases[] = {
        {406, CardSolvableRound::RoundType::normal, true},  // the hardest level's too
        {2014, CardSolvableRound::RoundType::normal, true},
        {10004, CardSolvableRound::RoundType::daily, true},
        {20002, CardSolvableRound::RoundType::Random, true},
        {407, {}, false},
        {10005, {}, false},
        {20003, {}, false},
        {-1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // A mark that neither a fixture deal nor the unset value -1 equals, so a miss that touched
        // it would show.
        SolvableData::winningID = -7;
        auto round = data->GetRoundByNumber(c.number);
        ASSERT_EQ(round != nullptr, c.found);
        if (!round) {
            EXPECT_EQ(SolvableData::winningID, -7);  // a miss chooses nothing
            continue;
        }
        EXPECT_EQ(round->id, c.number);
        EXPECT_EQ(round->roundType, c.type);
        EXPECT_EQ(SolvableData::winningID, c.number);
        EXPECT_EQ(DataStatistics::Instance()->GetLastRoundId(), c.number);
    }
}

TEST_F(SolvableDataTest, RandomDealsComeFromTheWholeList) {
    WriteFixtureLists(5, 10);
    SolvableData* data = Player(0, 0);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        auto round = data->GetRandomRound();
        ASSERT_TRUE(round);
        EXPECT_EQ(round->roundType, CardSolvableRound::RoundType::Random);
        EXPECT_EQ(round->roundId, "r" + std::to_string(round->id));
        EXPECT_EQ(SolvableData::winningID, round->id);
        seen.insert(round->id);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(*seen.begin(), 20000);
    EXPECT_EQ(*seen.rbegin(), 20009);
    EXPECT_TRUE(data->lastTenRound.empty());
}

}  // namespace
}  // namespace VantorGame

namespace VantorGame {
namespace {

// A letter must fit the range of the number: d10045 is a daily deal, while d1234 and n20003 are
// refused. A bare number needs no letter. Blanks around it, either case and a leading zero are
// accepted; a sign, a stray letter or a number too big for a 32-bit int, such as 9999999999, gives
// nothing.
TEST(DealNumberTest, ATypedIdentifierReadsAsItIsWritten) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1234", 1234},
        {" n1234 ", 1234},
        {"N386", 386},
        {"#386", 386},
        {"d10045", 10045},
        {"10045", 10045},
        {"r20003", 20003},
        {"R20003", 20003},
        {"0386", 386},
        {"", std::nullopt},
        {"n", std::nullopt},
        {"d1234", std::nullopt},
        {"n20003", std::nullopt},
        {"r10045", std::nullopt},
        {"12a4", std::nullopt},
        {"x12", std::nullopt},
        {"-5", std::nullopt},
        {"9999999999", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(SolvableData::ParseDealNumber(text), number) << text;
}

}  // namespace
}  // namespace VantorGame
