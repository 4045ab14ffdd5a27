// The wand record: a new player, spending, ten videos a day, the next day, a damaged record.
#include <gtest/gtest.h>

#include <string>

#include "goals/DataMagicWand.h"
#include "sdk/bus/Messenger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

class DataMagicWandTest : public fhtest::SavedDataRun {
protected:
    DataMagicWand& Wand() {
        DataMagicWand* w = DataMagicWand::Instance();
        return *w;
    }
};

TEST_F(DataMagicWandTest, NewPlayerHasFiveWandsAndTenVideos) {
    Wand().Init();
    EXPECT_EQ(Wand().GetCount(), 5);
    EXPECT_EQ(Wand().GetTimes(), 10);
    EXPECT_EQ(Stored("magicWand"), R"({"count":5,"fetchTimesToday":0,"lastFetchTime":0})");
}

TEST_F(DataMagicWandTest, TenVideosADayThenTheNextDayRestarts) {
    Wand().Init();
    int announced = 0;
    Messenger::AddListener<int>(DataMagicWand::MAGIC_WAND_COUNT_UPDATED,
                                BusListener<int>(this, [&](int n) { announced += n; }));
    for (int i = 0; i < 10; ++i) Wand().Fetch(1);
    EXPECT_EQ(Wand().GetTimes(), 0);
    EXPECT_EQ(Wand().GetCount(), 15);
    EXPECT_EQ(announced, 10);
    const std::string today = std::to_string(engine::Clock::DayStamp(2026, 3, 10));
    EXPECT_EQ(Stored("magicWand"), R"({"count":15,"fetchTimesToday":10,"lastFetchTime":)" + today + "}");
    Wand().UpdateCount(-1);
    EXPECT_EQ(announced, 9);

    // Still that day, after a restart: none left.
    Restart();
    SetLocalDate(2026, 3, 10, 23);
    Wand().Init();
    EXPECT_EQ(Wand().GetTimes(), 0);
    // The program stays up past midnight: Check (as the fetch dialog runs it) gives the new day's ten.
    AdvanceDays(1);
    EXPECT_EQ(Wand().GetTimes(), 0) << "GetTimes alone does not check the day";
    Wand().Check();
    EXPECT_EQ(Wand().GetTimes(), 10);
    Wand().Fetch(1);
    EXPECT_EQ(Wand().GetTimes(), 9);
    EXPECT_EQ(Wand().GetCount(), 15);
    Messenger::RemoveListener<int>(DataMagicWand::MAGIC_WAND_COUNT_UPDATED, BusListener<int>(this, {}));
}

TEST_F(DataMagicWandTest, UnreadableRecordStartsAgainWithFiveWands) {
    for (const char* stored : {"{\"count\":", "[1,2]", R"({"count":-3,"fetchTimesToday":0,"lastFetchTime":0})"}) {
        SCOPED_TRACE(stored);
        Put("magicWand", stored);
        Restart();
        LogCapture log;
        Wand().Init();
        EXPECT_TRUE(log.Has("magicWand cannot be read")) << log.Text();
        EXPECT_EQ(Wand().GetCount(), 5);
        EXPECT_EQ(Stored("magicWand"), R"({"count":5,"fetchTimesToday":0,"lastFetchTime":0})");
    }
}

}  // namespace
}  // namespace VantorGame
