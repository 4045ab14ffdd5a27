#include "presentation/UIRateBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "presentation/MessageDefine.h"
#include "sdk/ads/RateController.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

void UIRateBox::Start() {
    for (const auto& ref : uiStarBGList)
        if (engine::Toggle* toggle = ref.get()) {
            const int star = toggle->gameObject()->siblingIndex() + 1;
            toggle->onValueChanged().AddListener([this, star](bool on) { OnStarClick(on, star); });
        }
    if (auto* b = uiCloseBtn.get()) b->onClick().AddListener([this] { OnCloseBtn(); });
}

void UIRateBox::BeforeShow() {
    rated_ = false;
    ClearStars();
}

void UIRateBox::AfterShow() { ClearStars(); }

void UIRateBox::ClearStars() {
    for (const auto& star : uiStarList)
        if (auto* o = star.get()) o->SetActive(false);
    // Off again without a call, so the next tap on any star turns it on.
    for (const auto& ref : uiStarBGList)
        if (auto* toggle = ref.get()) toggle->SetIsOnWithoutNotify(false);
}

void UIRateBox::OnStarClick(bool on, int star) {
    // One rating per showing: the stars stay tappable while the box closes.
    if (!on || rated_) return;
    rated_ = true;
    for (size_t i = 0; i < uiStarList.size(); ++i)
        if (auto* o = uiStarList[i].get()) o->SetActive(static_cast<int>(i) < star);
    // A low rating would ask the controller for a message here; in this game that message shows nothing.
    if (auto* rate = VantorSDK::RateController::Instance()) rate->Rate(star);
    Messenger::Broadcast(MessageDefine::ShowFinishRateMessage);
    Close(true);
}

void UIRateBox::OnCloseBtn() {
    if (auto* rate = VantorSDK::RateController::Instance()) rate->SetIsRated(true);
    Close(true);
}

}  // namespace VantorGame
