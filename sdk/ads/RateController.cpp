/*
 * Counts rating opportunities in a stored record and offers the prompt at a set interval until the
 * player has rated.
 */
#include "sdk/ads/RateController.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/platform/UrlOpener.h"
#include "sdk/ads/GameSaveData.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void RateController::Awake() {
    if (auto loaded = GameSaveData::Load<RateCtrlSaveDate>(kKey)) saveData = *loaded;
}

bool RateController::IsShowRate() {
    const bool selfAd = isShowSelfAd && isShowSelfAd();
    // This test comes before the count, so calls made while self-promotion is off or after a
    // rating do not move the interval.
    if (!selfAd || saveData.isRated) {
        VantorUtils::Log("RateController not allow to rate or already rated!");
        return false;
    }
    ++saveData.askedRateTime;
    Save();
    const int n = ratePopTimes ? ratePopTimes() : 0;
    // With n = 3 the prompt is offered at counts 3, 6 and 9. Testing n > 0 first avoids a division
    // by zero when no number is set.
    const bool show = n > 0 && saveData.askedRateTime % n == 0;
    VantorUtils::Log(std::string("RateController IsShowRate show = ") + (show ? "True" : "False") +
                     ", saveData.askedRateTime = " + std::to_string(saveData.askedRateTime) +
                     ", rate_pop: " + std::to_string(n));
    return show;
}

// Four stars or more open the store page; three or fewer do not. Either way the player is marked
// as rated and IsShowRate refuses from then on.
void RateController::Rate(int star) {
    if (IsRatePass(star)) ShowRate();
    VantorUtils::Log("RateController Rate star = " + std::to_string(star));
    saveData.isRated = true;
    Save();
}

void RateController::ShowRate() {
    engine::Platform::Urls().Open("market://details?id=" + engine::ServicesConfig::Current().appId);
}

void RateController::SetIsRated(bool value) {
    saveData.isRated = value;
    Save();
}

void RateController::Save() { GameSaveData::Save(kKey, saveData); }

}  // namespace VantorSDK
