// The shipped goal and experience tables: every code has all three groups, sound targets, levels from 1, medal pictures.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/Resources.h"
#include "settings/Localization.h"
#include "tests/goals/GoalsRun.h"
#include "tests/support/LogCapture.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Checks the goal and experience tables in the source tree's assets, not the small ones the base
// fixture offers. Each test loads a table through its own manager while capturing the log, expects
// no warning or error, then walks the rows for values the game can use. Set-up must point the
// resources at those assets before anything is loaded.
class GoalTablesTest : public fhtest::GoalsRun {
protected:
    // The root is set before the reload so that the goal descriptions are looked up in the texts
    // under it.
    void SetUp() override {
        GoalsRun::SetUp();
        engine::Resources::SetRoot(fs::path(FH_SOURCE_DIR) / "assets");
        Localization::Reload();
    }
};

TEST_F(GoalTablesTest, GoalTableGivesThreeSoundGoalsForEveryCode) {
    LogCapture log;
    MissionControl& table = *MissionControl::Instance();
    table.LoadMissions();
    EXPECT_TRUE(Quiet(log.Text())) << log.Text();
    ASSERT_GE(table.MaxCode(), 90) << "months of daily play";
    std::set<int> codes;
    for (const Mission& m : table.missions()) {
        SCOPED_TRACE(m.id);
        int id = 0;
        // from_chars stops at the first character that is not a digit without reporting an error,
        // so the end is compared too: "12a" would parse as 12 but fail here.
        const auto [end, ec] = std::from_chars(m.id.data(), m.id.data() + m.id.size(), id);
        EXPECT_TRUE(ec == std::errc() && end == m.id.data() + m.id.size() && id > 0);
        EXPECT_GE(m.baseNum, 1);
        EXPECT_GE(m.rewardValue, 1);
        EXPECT_GE(m.typeId, 0);
        EXPECT_LE(m.typeId, 8);
        EXPECT_TRUE(m.category == 0 || m.category == 1);
        // Only these two types are held to a minimum expectNum; the other types' values are not
        // checked.
        if (m.type == MissionType::TIMELIMITTOTALVECTOR || m.type == MissionType::LIMITSTEPTOTALVECTOR) {
            EXPECT_GE(m.expectNum, 60) << "a limit a player can beat";
        }
        const std::string text = Localization::Get(m.description);
        EXPECT_FALSE(text.empty()) << m.description;
        codes.insert(m.codeNum);
    }
    // One empty group fails its code, even when the code's other groups have rows.
    for (int code = 1; code <= table.MaxCode(); ++code) {
        SCOPED_TRACE(code);
        for (const auto& group : table.Groups(code)) EXPECT_FALSE(group.empty());
    }
    // The set counts a code once however many rows share it, so a number left out below the
    // highest code makes it too small.
    EXPECT_EQ(codes.size(), static_cast<size_t>(table.MaxCode()));
}

TEST_F(GoalTablesTest, ExperienceTableClimbsFromLevelOneAndEveryMedalIsDrawn) {
    LogCapture log;
    ExpManager& exp = *ExpManager::Instance();
    exp.Init();
    EXPECT_TRUE(Quiet(log.Text())) << log.Text();
    ASSERT_GE(exp.TopLevel(), 10);
    EXPECT_EQ(exp.TopLevel(), exp.MaxLevel()) << "levels run from 1 without a gap";
    EXPECT_EQ(exp.GetExpData(1)->expValue, 10);
    // Starts at 0 so the first row passes with any need that is not negative. Equal neighbours are
    // allowed: 10, 10, 20 passes, while 10, 20, 15 fails at 15.
    int previous = 0;
    for (const ExpObjectCsv& row : exp.rows()) {
        SCOPED_TRACE(row.level);
        EXPECT_GE(row.expValue, previous) << "a level never needs fewer stars than the one before";
        previous = row.expValue;
        EXPECT_TRUE(fs::exists(fs::path(FH_SOURCE_DIR) / "assets/Textures/UI/Goals" /
                               (ExpManager::MedalSprite(row.medal) + ".svg")));
    }
}

}  // namespace
}  // namespace VantorGame
