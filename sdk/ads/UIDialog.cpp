/*
 * Builds dialogs from templates and drives them through a small state machine. Show and Close set
 * a state and run it at once through UpdateState, while a deferred state waits for Update. Running
 * a state calls the hooks around the change of visibility and returns the state to IDLE.
 */
#include "sdk/ads/UIDialog.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeName.h"
#include "engine/storage/ScreenTemplate.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

engine::GameObject* UIDialog::Instantiate(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::ScreenTemplate::Instantiate("Prefabs/" + name, parent);
    if (!go) {
        VantorUtils::LogWarning("UIDialog the dialog " + name + " cannot be made");
        return nullptr;
    }
    // Hidden at once, so the dialog does not appear before Show activates it.
    go->SetActive(false);
    go->transform()->SetLocalScale(engine::Vector3::One());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
        // Anchors on opposite corners with zero offset and zero size difference make the dialog
        // fill its parent, whatever the parent's size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
    return go;
}

void UIDialog::Discard(engine::GameObject* go, const std::string& name) {
    VantorUtils::LogWarning("UIDialog the template " + name + " has no dialog on its root");
    engine::GameObject::Destroy(go);
}

std::string UIDialog::ClassName(const std::type_info& type) { return engine::ShortTypeName(type); }

void UIDialog::Show() {
    // A Show called from a before-show hook finds READY and returns, which prevents endless
    // recursion. Once the run is over the state is IDLE, so a later Show runs the hooks again.
    if (state == ReadyState::READY) return;
    state = ReadyState::READY;
    UpdateState();
}

void UIDialog::Close() {
    if (state == ReadyState::WILL_CLOSE) return;
    state = ReadyState::WILL_CLOSE;
    UpdateState();
}

void UIDialog::ChangeReadyState(ReadyState next, bool update) {
    if (next == state) return;
    state = next;
    if (update) UpdateState();
}

bool UIDialog::GetDialogActiveSelf() const { return gameObject()->activeSelf(); }

void UIDialog::UpdateState() {
    switch (state) {
        case ReadyState::READY:
            if (beforeShowCallback) beforeShowCallback();
            BeforeShow();
            gameObject()->SetActive(true);
            // Set before the after-show hooks, so a state they defer with ChangeReadyState(next,
            // false) stays for Update instead of being overwritten. Closing follows the same
            // order.
            state = ReadyState::IDLE;
            AfterShow();
            if (afterShowCallback) afterShowCallback();
            break;
        case ReadyState::WILL_CLOSE:
            if (beforeCloseCallback) beforeCloseCallback();
            BeforeClose();
            state = ReadyState::HIDDEN;
            gameObject()->SetActive(false);
            state = ReadyState::IDLE;
            AfterClose();
            if (afterCloseCallback) afterCloseCallback();
            break;
        // Reached only through ChangeReadyState or a direct change of state: it hides the dialog
        // without running the close hooks.
        case ReadyState::HIDDEN:
            gameObject()->SetActive(false);
            state = ReadyState::IDLE;
            break;
        case ReadyState::IDLE: break;
    }
}

}  // namespace VantorSDK
