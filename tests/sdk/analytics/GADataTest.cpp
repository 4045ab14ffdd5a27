// The per-game counts and the stored analytics counters.
#include <gtest/gtest.h>

#include "sdk/bus/GAData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"

namespace {

using VantorGame::GAData;
using VantorGame::GADataSave;

// Checks how the stored counters are loaded, by writing a record, restarting the run and asking
// for the instance again. Restart has to come between the two, because the instance keeps what it
// read earlier.
class GADataTest : public fhtest::SavedDataRun {};

TEST_F(GADataTest, AMissingRecordIsStoredAsZerosAndAStoredOneIsReadBack) {
    EXPECT_EQ(GAData::Instance()->dataSave, GADataSave{});
    EXPECT_EQ(Stored(GAData::keyData),
              R"({"MainLevelStartValue":0,"MainLevelCompleteValue":0,"DailyLevelStartValue":0,)"
              R"("DailyLevelCompleteValue":0,"RandomLevelStartValue":0,"RandomLevelCompleteValue":0})");

    Put(GAData::keyData, R"({"MainLevelStartValue":3,"RandomLevelCompleteValue":9})");
    Restart();
    const GADataSave& read = GAData::Instance()->dataSave;
    // Members missing from the record read as 0, so a partial record is still accepted.
    EXPECT_EQ(read.MainLevelStartValue, 3);
    EXPECT_EQ(read.RandomLevelCompleteValue, 9);
    EXPECT_EQ(read.DailyLevelStartValue, 0);
}

TEST_F(GADataTest, AnUnreadableRecordGivesZerosAndIsLeftAsItWas) {
    Put(GAData::keyData, "{\"MainLevelStartValue\":");
    Restart();
    // The capture starts after Restart and still sees the message, because the record is read when
    // Instance is next called.
    LogCapture log;
    EXPECT_EQ(GAData::Instance()->dataSave, GADataSave{});
    EXPECT_TRUE(log.Has("GaDataSave"));
    EXPECT_EQ(Stored(GAData::keyData), "{\"MainLevelStartValue\":");
}

}  // namespace
