/*
 * Holds the consent record in memory and saves it to the preference store whenever a setter
 * changes it.
 */
#include "sdk/ads/DataGDPRConfirm.h"

#include "sdk/ads/GameSaveData.h"

namespace VantorSDK {

void DataGDPRConfirm::Init() {
    if (auto loaded = GameSaveData::Load<GDPRConfirm>(kKey)) {
        gdprConfirm = *loaded;
        return;
    }
    gdprConfirm = GDPRConfirm{};
    Save();
}

void DataGDPRConfirm::Save() { GameSaveData::Save(kKey, gdprConfirm); }

void DataGDPRConfirm::SetGDPRFirstShow(bool value) {
    gdprConfirm.firstShow = value;
    Save();
}

void DataGDPRConfirm::SetGDPRAgreeState(bool value) {
    gdprConfirm.agree = value;
    // GetGDPRAgreeState needs both flags, so the default agree = true counts for nothing until
    // this is set.
    gdprConfirm.answered = true;
    Save();
}

}  // namespace VantorSDK
