// The held daily goals as stored under "DataUserMissionSave".
#pragma once

#include "engine/core/Singleton.h"
#include "goals/DataUserMissionSave.h"

namespace VantorGame {

// Init reads the record after the goal table is loaded: each held goal is bound again to the
// table's row of its id. A goal whose id is gone from the table is dropped (logged) and the list
// is marked due for a new allotment; an unreadable record gives an empty list (logged). The
// record is stored again at once.
class MissionData : public engine::Singleton<MissionData> {
public:
    static constexpr const char* userMission = "DataUserMissionSave";

    void Awake() override;
    void Init();
    DataUserMissionSave& GetUserMission() { return save_; }
    // A held goal was dropped at Init: the list must be allotted again.
    bool DueForAllotment() const { return due_; }
    void ClearDue() { due_ = false; }
    // Writes the record and flushes the store.
    void Store();
    // Writes the record without a flush (the caller commits it with the rest of its change).
    void Stage();

private:
    DataUserMissionSave save_;
    bool due_ = false;
};

}  // namespace VantorGame
