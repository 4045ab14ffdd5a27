// The player's consent record ("GDPRConfirm"), kept for the whole run.
#pragma once

#include "engine/core/Singleton.h"
#include "sdk/ads/GDPRConfirm.h"

namespace VantorSDK {

class DataGDPRConfirm : public engine::Singleton<DataGDPRConfirm> {
public:
    static constexpr const char* kKey = "GDPRConfirm";

    GDPRConfirm gdprConfirm;

    void Awake() override { Init(); }
    // Loads the record; a missing or unreadable one is replaced by the defaults, stored at once.
    void Init();
    void Save();
    bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
    void SetGDPRFirstShow(bool value);
    // The consent to personalised ads: false until the player has answered.
    bool GetGDPRAgreeState() const { return gdprConfirm.answered && gdprConfirm.agree; }
    void SetGDPRAgreeState(bool value);
};

}  // namespace VantorSDK
