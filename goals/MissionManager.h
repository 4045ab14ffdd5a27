// Allots the three daily goals and advances them from the game bus's nine goal messages.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "goals/ExpManager.h"
#include "goals/MissionSetting.h"
#include "goals/MissionType.h"

namespace VantorGame {

// Made when the game's controller starts; it listens to the nine messages of MissionDefine from
// then on. A message advances the first held goal of its kind that is not completed (only one per
// message). Progress stays within [0, baseNum]; a goal completes when it reaches baseNum, which
// sends "uibuttonGoalanim" ("GoalsTipOn", "GoalsComplete") and the analytics events
// "QuestDaily:Completed:NN" and "Count:QuestToday:N"; the held list is stored after each change.
class MissionManager : public engine::Singleton<MissionManager> {
public:
    bool inited = false;

    void Awake() override;
    void OnDestroy() override;

    // Takes the held list and allots a new one when none is held, when a held goal belongs to
    // another code or was dropped, or when a refresh is due.
    void Init();
    std::vector<MissionSetting>& userMissions();
    // Draws one row from each non-empty group of the current code (difficulty 1, 2, other).
    void Allot();

    // Collects the reward of the held goal at index: the collected mark and the stars (with any
    // levels they fill) are booked in one commit of the store, then "QuestDaily:Rewarded:NN" is
    // sent. None when the goal is not completed or already collected.
    std::optional<ExpManager::Gain> GetRecord(size_t index);

    // The handler of kind type with the message's argument (0 for messages without one).
    void Advance(MissionType type, int argument);

private:
    void Complete(MissionSetting& goal);
};

}  // namespace VantorGame
