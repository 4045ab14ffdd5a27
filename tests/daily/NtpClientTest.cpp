// The calendar clock: its reading follows the local date, and holds still until the next sync.
#include <gtest/gtest.h>

#include "daily/NtpClient.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

class NtpClientTest : public fhtest::SavedDataRun {};

TEST_F(NtpClientTest, TheReadingIsTheLocalDateAndHoldsUntilTheNextSync) {
    // 23:30 universal on 31 January is already 1 February in a zone an hour ahead.
    SetLocalDate(2026, 2, 1, 0, 3600);
    clock_.Advance(1800);
    NtpClient& c = *NtpClient::Instance();
    EXPECT_EQ(c.running(), 0);
    EXPECT_EQ(c.CurrentMonth(), (YearMonth{2026, 2}));
    EXPECT_EQ(c.now().hour, 0);
    EXPECT_EQ(c.now().minute, 30);
    EXPECT_EQ(c.nowSeconds(), engine::Clock::DayStamp(2026, 2, 1) + 1800);

    // The program stays open over the end of the month: the calendar keeps February.
    SetLocalDate(2026, 3, 2);
    EXPECT_EQ(c.CurrentMonth(), (YearMonth{2026, 2}));
    c.StartSyncTime();
    EXPECT_EQ(c.CurrentMonth(), (YearMonth{2026, 3}));
    EXPECT_EQ(c.PreviousMonth(), (YearMonth{2026, 2}));
}

TEST_F(NtpClientTest, ThePreviousPageOfJanuaryIsDecemberOfTheYearBefore) {
    SetLocalDate(2022, 1, 15);
    NtpClient& c = *NtpClient::Instance();
    EXPECT_EQ(c.PreviousMonth(), (YearMonth{2021, 12}));
    EXPECT_EQ(c.PreviousMonth().Key(), "2021_12");
    EXPECT_EQ(c.CurrentMonth().Key(), "2022_1");
    EXPECT_EQ(YearMonth({2021, 12}).Next(), (YearMonth{2022, 1}));
}

TEST_F(NtpClientTest, TimeStampsPastTwentyThirtyEightStayExact) {
    SetLocalDate(2040, 7, 4);
    NtpClient& c = *NtpClient::Instance();
    EXPECT_EQ(c.CurrentMonth(), (YearMonth{2040, 7}));
    EXPECT_EQ(c.nowSeconds(), engine::Clock::DayStamp(2040, 7, 4) + 10 * 3600);
}

}  // namespace
}  // namespace VantorGame
