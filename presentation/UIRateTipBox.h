// The prompt that offers to rate the game now or later.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "settings/RateNotice.h"

namespace engine {
class Button;
}

namespace VantorGame {

// Works on the setting "rateNotice": "Later" after a win moves it from 2 to 7 and from 7 to 10
// (other values stay); "Rate now" sets it to 0 and opens the game's store page.
class UIRateTipBox : public UIDialog {
public:
    enum class RateType : int32_t { game_win = 0, unlock = 1 };

    static constexpr int RATE_NOTICE_OFF = RateNotice::kOff;
    static constexpr int RATE_NOTICE_1 = RateNotice::kTipFirst;
    static constexpr int RATE_NOTICE_2 = RateNotice::kTipSecond;
    static constexpr int RATE_NOTICE_3 = RateNotice::kLast;

    engine::Ref<engine::Button> uiLaterBtn;
    engine::Ref<engine::Button> uiRateBtn;
    RateType type = RateType::game_win;

    void SetType(RateType value) { type = value; }
    void OnLaterBtn();
    void OnRateBtn();

    void Start() override;
};

}  // namespace VantorGame
