/*
 * Handles the two answers to the rating offer. Each answer that changes the stored notice saves it
 * through GameSetting before the box closes, and without a GameSetting instance the box still
 * closes.
 */
#include "presentation/UIRateTipBox.h"

#include "engine/ui/Button.h"
#include "presentation/MessageDefine.h"
#include "sdk/ads/RateController.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"

namespace VantorGame {

void UIRateTipBox::Start() {
    if (auto* b = uiLaterBtn.get()) b->onClick().AddListener([this] { OnLaterBtn(); });
    if (auto* b = uiRateBtn.get()) b->onClick().AddListener([this] { OnRateBtn(); });
}

void UIRateTipBox::OnLaterBtn() {
    // A box of type unlock closes here and leaves the notice as it was.
    if (type == RateType::game_win)
        if (GameSetting* setting = GameSetting::Instance()) {
            // The else keeps one tap to one step: a notice of 2 becomes 7 and is not tested again,
            // so it cannot run on to 10.
            if (setting->rateNotice == RATE_NOTICE_1)
                setting->rateNotice = RATE_NOTICE_2;
            else if (setting->rateNotice == RATE_NOTICE_2)
                setting->rateNotice = RATE_NOTICE_3;
            setting->Save();
        }
    Close(true);
}

void UIRateTipBox::OnRateBtn() {
    if (GameSetting* setting = GameSetting::Instance()) {
        setting->rateNotice = RATE_NOTICE_OFF;
        setting->Save();
    }
    if (auto* rate = VantorSDK::RateController::Instance()) rate->ShowRate();
    Messenger::Broadcast(MessageDefine::ShowFinishRateMessage);
    Close(true);
}

}  // namespace VantorGame
