/*
 * Gives the player a set of goals and moves them forward as game events arrive on the bus. Init
 * decides whether the held list still fits the current code and day, and Allot replaces it with
 * randomly drawn rows if not. Each goal message runs Advance, which hands a goal that is full to
 * Complete, and GetRecord later books the reward. The list itself lives in MissionData and is
 * changed there in place, so that record has to be read before Init.
 */
#include "goals/MissionManager.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "goals/MissionControl.h"
#include "goals/MissionData.h"
#include "goals/MissionDefine.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSaveData.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

// Which kinds carry an integer argument on the bus.
bool TakesArgument(MissionType t) {
    // Listeners are typed by their argument, so Awake and OnDestroy both ask here and agree on the
    // signature used for each message.
    return t == MissionType::COLLECTINGCARD || t == MissionType::TIMELIMITTOTALVECTOR ||
           t == MissionType::LIMITSTEPTOTALVECTOR;
}

}  // namespace

void MissionManager::Awake() {
    inited = false;
    for (int k = 0; k < static_cast<int>(MissionDefine::kMessages.size()); ++k) {
        const auto type = static_cast<MissionType>(k);
        const char* name = MissionDefine::kMessages[static_cast<size_t>(k)];
        if (TakesArgument(type))
            Messenger::AddListener<int>(name, BusListener<int>(this, [this, type](int n) { Advance(type, n); }));
        else
            Messenger::AddListener(name, BusListener<>(this, [this, type] { Advance(type, 0); }));
    }
}

void MissionManager::OnDestroy() {
    // The rebuilt listeners carry the same owner but an empty handler, so removal relies on name
    // and owner, not on the handler.
    for (int k = 0; k < static_cast<int>(MissionDefine::kMessages.size()); ++k) {
        const char* name = MissionDefine::kMessages[static_cast<size_t>(k)];
        if (TakesArgument(static_cast<MissionType>(k)))
            Messenger::RemoveListener<int>(name, BusListener<int>(this, {}));
        else
            Messenger::RemoveListener(name, BusListener<>(this, {}));
    }
    engine::Singleton<MissionManager>::OnDestroy();
}

std::vector<MissionSetting>& MissionManager::userMissions() { return MissionData::Get().GetUserMission().missions; }

void MissionManager::Init() {
    inited = true;
    MissionData& data = MissionData::Get();
    const auto& held = data.GetUserMission().missions;
    const int code = DataStatistics::Get().GetMissionCode();
    const bool otherCode =
        std::any_of(held.begin(), held.end(), [code](const MissionSetting& m) { return m.data.codeNum != code; });
    // any_of is false for an empty list, hence the first test. The due mark covers a list that
    // lost a goal at load while the remaining ones still match the code.
    if (held.empty() || otherCode || data.DueForAllotment() || MissionControl::RefreshDue()) Allot();
}

void MissionManager::Allot() {
    MissionData& data = MissionData::Get();
    DataStatistics& stats = DataStatistics::Get();
    auto& held = data.GetUserMission().missions;
    held.clear();
    std::string ids;
    for (const auto& group : MissionControl::Get().Groups(stats.GetMissionCode())) {
        if (group.empty()) continue;
        // The result is used as an index, so Range must leave out its upper bound: a group of 3
        // rows needs 0, 1 or 2.
        const Mission* row =
            group[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(group.size())))];
        held.push_back(MissionSetting{*row, 0.0f, false, false});
        ids += (ids.empty() ? "" : " ") + row->id;
    }
    data.ClearDue();
    // Stamping the day keeps RefreshDue from asking for another list at the next Init on the same
    // day.
    stats.SetMissionLastTime(DataStatistics::TodayStamp());
    data.Store();
    spdlog::info("fernhollow: goals of code {} allotted: [{}]", stats.GetMissionCode(), ids);
}

void MissionManager::Advance(MissionType type, int argument) {
    MissionData& data = MissionData::Get();
    auto& held = data.GetUserMission().missions;
    const auto it = std::find_if(held.begin(), held.end(),
                                 [type](const MissionSetting& m) { return m.data.type == type && !m.isCompleted; });
    if (it == held.end()) return;
    MissionSetting& goal = *it;
    float delta = 1.0f;
    switch (type) {
        case MissionType::COLLECTINGCARD:
            // A negative argument takes progress back; at 0 there is nothing to take, so the store
            // is not written.
            if (argument < 0 && goal.progress <= 0.0f) return;
            delta = static_cast<float>(argument);
            break;
        case MissionType::TIMELIMITTOTALVECTOR:
        case MissionType::LIMITSTEPTOTALVECTOR:
            // The limit itself does not count: with expectNum 60, an argument of 59 advances the
            // goal and 60 does not.
            if (argument >= goal.data.expectNum) return;
            break;
        default: break;
    }
    const float base = static_cast<float>(goal.data.baseNum);
    // Going from 9 by 3 with baseNum 10 gives 10, not 12, and the test below then completes the
    // goal; taking 3 from 2 gives 0.
    goal.progress = std::clamp(goal.progress + delta, 0.0f, base);
    if (goal.progress >= base) Complete(goal);
    data.Store();
}

void MissionManager::Complete(MissionSetting& goal) {
    goal.isCompleted = true;
    // An exception from the broadcast must not keep Advance from storing the completed goal, nor
    // the events below from being sent.
    try {
        Messenger::Broadcast<std::string, std::string>(MissionDefine::GOAL_ANIM, MessageDefine::GOAL_TIP_ON,
                                                       MessageDefine::GOAL_COMPLETE);
    } catch (const std::exception& e) {
        spdlog::error("fernhollow: {} could not be sent: {}", MissionDefine::GOAL_ANIM, e.what());
    }
    GAEvent& ga = GAEvent::Get();
    ga.SendCustom(GAEvent::QUEST_DAILY_COMPLETED, goal.data.IdNumber());
    const auto& held = userMissions();
    // The goal was marked at the top, so this count includes it: the second completion of a list
    // sends 2.
    const int done = static_cast<int>(
        std::count_if(held.begin(), held.end(), [](const MissionSetting& m) { return m.isCompleted; }));
    if (done > 0) ga.SendCustom(GAEvent::COUNT_QUEST_TODAY, done);
}

std::optional<ExpManager::Gain> MissionManager::GetRecord(size_t index) {
    MissionData& data = MissionData::Get();
    auto& held = data.GetUserMission().missions;
    if (index >= held.size() || !held[index].isCompleted || held[index].isClosing) return std::nullopt;
    MissionSetting& goal = held[index];
    // The mark is set before the stars are added, so another call for this goal returns nothing.
    // Staging it without a flush leaves the write to the one Commit below, which keeps mark and
    // stars together.
    goal.isClosing = true;
    data.Stage();
    const ExpManager::Gain gain = ExpManager::Get().AddStars(goal.data.rewardValue, false);
    GameSaveData::Get().Commit();
    GAEvent::Get().SendCustom(GAEvent::QUEST_DAILY_REWARDED, goal.data.IdNumber());
    return gain;
}

}  // namespace VantorGame
