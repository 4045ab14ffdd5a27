/*
 * Builds dialogs from screen templates and drives them through a small state machine. Show, Close
 * and ChangeReadyState set the state; UpdateState carries it out, running callbacks and virtual
 * hooks around the change of visibility, and returns to IDLE. Enabling and disabling the object
 * adds and removes the back key listener, and LateUpdate keeps the panel fitted.
 */
#include "sdk/ads/UIDialog.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/EventSystem.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

engine::GameObject* UIDialog::Instantiate(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::ScreenTemplate::Instantiate("Prefabs/" + name, parent);
    if (!go) {
        VantorUtils::LogWarning("UIDialog the dialog " + name + " cannot be made");
        return nullptr;
    }
    go->SetActive(false);
    go->transform()->SetLocalScale(engine::Vector3::One());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
        // Anchors at opposite corners with a zero size delta stretch the dialog over its parent's
        // whole rectangle.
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

void UIDialog::ListenToBackKey(bool on) {
    engine::Application* app = engine::Application::Instance();
    engine::EventSystem* events = app ? app->FindService<engine::EventSystem>() : nullptr;
    // The old listener is removed first, so that enabling again does not add a second one; -1
    // means none is held.
    if (backKey_ >= 0 && events) events->RemoveBackKeyListener(backKey_);
    backKey_ = -1;
    if (!on || !events) return;
    engine::Ref<UIDialog> self(this);
    backKey_ = events->AddBackKeyListener(
        [self] {
            UIDialog* d = self.get();
            return d && d->isActiveAndEnabled() && d->OnBackKey();
        },
        kBackKeyPriority);
}

void UIDialog::FitPanel() {
    const auto* room = dynamic_cast<const engine::RectTransform*>(gameObject()->transform());
    engine::GameObject* panelObj = gameObject()->FindChild("Panel");
    auto* panel = panelObj ? dynamic_cast<engine::RectTransform*>(panelObj->transform()) : nullptr;
    // A panel with differing anchors stretches with its parent, and its size delta is not its
    // size, so it is left alone.
    if (!room || !panel || panel->anchorMin() != panel->anchorMax()) return;
    const engine::Vector2 have = room->size();
    const engine::Vector2 need = panel->sizeDelta();
    // Starting from 1 means the panel is shrunk but never enlarged. In a room of 800 by 600, a
    // panel of 1000 by 500 gives 768 / 1000 = 0.768 across and 568 / 500 = 1.136 down, so the
    // scale is 0.768.
    float scale = 1;
    if (need.x > 0 && have.x > 2 * kFitMargin) scale = std::min(scale, (have.x - 2 * kFitMargin) / need.x);
    if (need.y > 0 && have.y > 2 * kFitMargin) scale = std::min(scale, (have.y - 2 * kFitMargin) / need.y);
    if (panel->localScale().x != scale) panel->SetLocalScale({scale, scale, 1});
}

bool UIDialog::OnBackKey() {
    if (state == ReadyState::WILL_CLOSE) return false;
    Close();
    return true;
}

bool UIDialog::GetDialogActiveSelf() const { return gameObject()->activeSelf(); }

void UIDialog::UpdateState() {
    switch (state) {
        case ReadyState::READY:
            if (beforeShowCallback) beforeShowCallback();
            BeforeShow();
            gameObject()->SetActive(true);
            // IDLE is set before AfterShow and its callback, so that a state they request is not
            // overwritten here.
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
        // Requested through ChangeReadyState, this hides the dialog without running the close
        // hooks or callbacks.
        case ReadyState::HIDDEN:
            gameObject()->SetActive(false);
            state = ReadyState::IDLE;
            break;
        case ReadyState::IDLE: break;
    }
}

}  // namespace VantorSDK
