// A saved-data run with small goal and experience tables, and the start-up calls of the goal models.
#pragma once

#include <string>

#include "goals/ExpManager.h"
#include "goals/MissionControl.h"
#include "goals/MissionData.h"
#include "goals/MissionManager.h"
#include "tests/support/SavedDataRun.h"

namespace fhtest {

class GoalsRun : public SavedDataRun {
protected:
    // Three codes, one row per group, so the draw is known: ids c01 (difficulty 1), c02 (2), c03 (3).
    static constexpr const char* kMissions =
        "id,typeId,baseNum,expectNum,codeNum,difficulty,rewardValue,description,category\n"
        "101,3,2,0,1,1,5,GoalWin,0\n102,1,10,0,1,2,10,GoalCollect,0\n103,4,1,120,1,3,15,GoalTime,0\n"
        "201,0,3,0,2,1,5,GoalWin,0\n202,2,1,0,2,2,10,GoalDaily,1\n203,7,1,90,2,5,15,GoalSteps,0\n"
        "301,6,2,0,3,1,5,GoalOpen,0\n302,5,1,0,3,2,10,GoalVideo,0\n303,8,1,0,3,3,15,GoalDraw3,0\n";
    // Levels 1..3 needing 10, 20, 30 stars.
    static constexpr const char* kExp = "id,level,expValue,medal\n1,1,10,1\n2,2,20,2\n3,3,30,3\n";

    // The goal models' part of a start: the tables, the code, the held goals, the manager.
    void Start(const std::string& missions = kMissions) {
        VantorGame::ExpManager::Instance()->Load(kExp);
        auto* control = VantorGame::MissionControl::Instance();
        control->Load(missions);
        control->AdvanceCode();
        VantorGame::MissionData::Instance()->Init();
        VantorGame::MissionManager::Instance()->Init();
    }
    static std::vector<VantorGame::MissionSetting>& Held() {
        return VantorGame::MissionData::Instance()->GetUserMission().missions;
    }
    // No warning or error among the captured lines (pattern "%l %v").
    static bool Quiet(const std::string& log) {
        return log.find("warning ") == std::string::npos && log.find("error ") == std::string::npos;
    }
    static std::string HeldIds() {
        std::string ids;
        for (const auto& m : Held()) ids += (ids.empty() ? "" : " ") + m.data.id;
        return ids;
    }
};

}  // namespace fhtest
