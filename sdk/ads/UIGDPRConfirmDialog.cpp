/*
 * Puts the consent question and stores the choice in DataGDPRConfirm. Both buttons and the back
 * key end in Answer, which records the choice and closes the dialog; closing destroys it.
 */
#include "sdk/ads/UIGDPRConfirmDialog.h"

#include "engine/ui/Button.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void UIGDPRConfirmDialog::Start() {
    auto bind = [this](const char* path, engine::Button*& out, bool agree) {
        engine::GameObject* go = gameObject()->FindChild(path);
        out = go ? go->GetComponent<engine::Button>() : nullptr;
        if (out)
            out->onClick().AddListener([this, agree] { Answer(agree); });
        else
            VantorUtils::LogWarning(std::string("UIGDPRConfirmDialog has no button ") + path);
    };
    bind("Panel/mDisagreeBtn", mDisagreeBtn, false);
    bind("Panel/mAgreeBtn", mAgreeBtn, true);
}

void UIGDPRConfirmDialog::AfterShow() {
    VantorUtils::Log("UIGDPRConfirmDialog shown");
    // Cleared on showing, not on answering, so the flag is already false if no answer follows.
    DataGDPRConfirm::Instance()->SetGDPRFirstShow(false);
}

void UIGDPRConfirmDialog::Answer(bool agree) {
    VantorUtils::Log(std::string("UIGDPRConfirmDialog answer: ") + (agree ? "agree" : "disagree"));
    // Stored before Close, so the close callbacks already find the answer.
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(agree);
    Close();
}

bool UIGDPRConfirmDialog::OnBackKey() {
    // Answer stores before Close checks the state, so without this test a key press during closing
    // would overwrite the choice with a refusal.
    if (state == ReadyState::WILL_CLOSE) return false;
    Answer(false);
    return true;
}

void UIGDPRConfirmDialog::AfterClose() { engine::GameObject::Destroy(gameObject()); }

}  // namespace VantorSDK
