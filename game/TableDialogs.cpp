/*
 * Opens the table's dialogs as children of the owner's object, looking each one up by name before
 * making it. The name given at creation is what lets the next call find the same box; without it
 * each call would make another.
 */
#include "game/TableDialogs.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ScreenTemplate.h"
#include "presentation/UIMessageBox.h"
#include "presentation/UIRateBox.h"
#include "sdk/ads/RateController.h"

namespace VantorGame {

UIMessageBox* TableDialogs::MessageBox() {
    engine::GameObject* owner = owner_.gameObject();
    engine::GameObject* box = owner->FindChild(kMessageBox);
    if (!box) {
        box = engine::ScreenTemplate::Instantiate(kMessageBoxTemplate, owner);
        if (!box) return nullptr;
        box->SetName(kMessageBox);
    }
    // A reused box may have newer siblings by now, so it is moved to the end on every request.
    box->SetAsLastSibling();
    return box->GetComponent<UIMessageBox>();
}

bool TableDialogs::ShowRate() {
    if (!VantorSDK::RateController::Get().IsShowRate()) return false;
    engine::GameObject* owner = owner_.gameObject();
    engine::GameObject* found = owner->FindChild(kRateBox);
    UIRateBox* box = found ? found->GetComponent<UIRateBox>() : nullptr;
    // This also runs when an object of that name exists but carries no UIRateBox.
    if (!box && (box = UIDialog::Create<UIRateBox>(owner))) box->gameObject()->SetName(kRateBox);
    if (!box) return false;
    box->SetType(UIRateBox::RateType::game_win);
    box->Show(true);
    return true;
}

}  // namespace VantorGame
