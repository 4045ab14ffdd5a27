// Decides when to ask the player for a store rating and remembers the answer ("RateCtrlSaveDate").
#pragma once

// Whether self-promotion is showable and the "rate_pop" number come from the mediation core; until
// it sets them, self-promotion reads as off (so the prompt is never offered) and "rate_pop" as 0.

#include <functional>

#include "engine/core/Singleton.h"
#include "sdk/ads/RateCtrlSaveDate.h"

namespace VantorSDK {

class RateController : public engine::Singleton<RateController> {
public:
    static constexpr const char* kKey = "RateCtrlSaveDate";

    RateCtrlSaveDate saveData;

    void Awake() override;
    bool IsShowRate();
    static bool IsRatePass(int star) { return star > 3; }
    void Rate(int star);
    void ShowRate();
    void SetIsRated(bool value);
    bool rated() const { return saveData.isRated; }
    void Save();

    static inline std::function<bool()> isShowSelfAd;
    static inline std::function<int()> ratePopTimes;
};

}  // namespace VantorSDK
