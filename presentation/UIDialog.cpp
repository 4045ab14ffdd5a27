/*
 * Runs a dialog's opening and closing as a chain of states. Show and Close enter the chain at
 * READY and WILL_CLOSE; Step does the work of the current state and goes on through
 * ChangeReadyState, which can call Step again, so states follow one another within one call until
 * an animation has to be waited for. LateUpdate then calls Step once a frame until that animation
 * is done. The same frame pass fits the panel to its list and the dialog to its parent.
 */
#include "presentation/UIDialog.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ObjectPath.h"
#include "engine/render/TemplateSettings.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace VantorGame {

using S = UIDialog::ReadyState;

engine::Animator* UIDialog::anim() const {
    // Once SetAnim has run, its animator counts even when null or gone: there is no fallback to
    // the object's own, and the sequence runs without animation.
    if (animSet_) return anim_.get();
    return gameObject() ? gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void UIDialog::SetAnim(engine::Animator* animator) {
    anim_.reset(animator);
    animSet_ = true;
}

void UIDialog::ShowOver(engine::GameObject* coveredPanel) {
    if (coveredPanel) {
        coveredPanel->SetActive(false);
        engine::Ref<engine::GameObject> hidden(coveredPanel);
        // Set before Show, which can run the whole sequence, even a close from a hook, before it
        // returns. It replaces an earlier after-close callback and stays until replaced.
        SetAfterCloseCallback([hidden] {
            if (engine::GameObject* p = hidden.get()) p->SetActive(true);
        });
    }
    Show(true);
}

void UIDialog::Show(bool playAnim) {
    // Off until StartAnim turns it on, so a show without animation leaves the animator disabled.
    if (engine::Animator* a = anim()) a->SetEnabled(false);
    isPlayAnim_ = playAnim;
    gameObject()->SetActive(true);
    ListenToBackKey(closeOnBackKey);
    ChangeReadyState(S::READY, true);
}

void UIDialog::Close(bool playAnim) {
    // Nothing is shown, so there is nothing to close: the hooks have run when it was hidden.
    if (!gameObject()->activeSelf() && state_ == S::IDLE) return;
    if (engine::Animator* a = anim()) a->SetEnabled(false);
    // Under an inactive parent no frame would end the animation.
    isPlayAnim_ = playAnim && gameObject()->activeInHierarchy();
    ListenToBackKey(false);
    ChangeReadyState(S::WILL_CLOSE, true);
}

bool UIDialog::GetDialogActiveSelf() const { return gameObject()->activeSelf(); }

void UIDialog::PlayAnim(const std::string& stateName) {
    if (engine::Animator* a = anim()) a->Play(stateName);
}

void UIDialog::ChangeReadyState(ReadyState next, bool runNow) {
    spdlog::info("{}:{}", gameObject()->name(), engine::EnumName(next));
    // Entering the current state again does nothing, so a Show from inside the before-show hook
    // does not start a second pass.
    if (next == state_) return;
    state_ = next;
    if (runNow) Step();
}

void UIDialog::LateUpdate() {
    // The canvas changes size with the window, also without a change of layout.
    if (gameObject()->activeInHierarchy()) {
        // The list comes first, since FitToCanvas reads the panel height set here.
        FitPanelToList();
        FitToCanvas();
    }
    if (state_ != S::IDLE) Step();
}

// Takes the tighter axis and never enlarges. A 720 x 1280 canvas and an 800 x 600 panel give 680 /
// 800 = 0.85 across and 1240 / 600, over 1, down: the result is 0.85. A panel axis of 0 does not
// count, and a canvas axis of 40 units or less is skipped, which keeps the scale above zero.
float UIDialog::FitScale(engine::Vector2 canvas, engine::Vector2 panel) {
    float scale = 1;
    if (panel.x > 0 && canvas.x > 2 * kFitMargin) scale = std::min(scale, (canvas.x - 2 * kFitMargin) / panel.x);
    if (panel.y > 0 && canvas.y > 2 * kFitMargin) scale = std::min(scale, (canvas.y - 2 * kFitMargin) / panel.y);
    return scale;
}

void UIDialog::FitToCanvas() {
    if (fitPanel.empty()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    const auto* canvas = rect ? dynamic_cast<const engine::RectTransform*>(rect->parent()) : nullptr;
    const engine::GameObject* panelObj = gameObject()->FindChild(fitPanel);
    const auto* panel = panelObj ? dynamic_cast<const engine::RectTransform*>(panelObj->transform()) : nullptr;
    // Only a dialog stretched over its parent is fitted: its own rectangle is the screen's.
    if (!canvas || !panel || rect->anchorMin() != engine::Vector2{0, 0} || rect->anchorMax() != engine::Vector2{1, 1})
        return;
    // The panel's extent in the dialog's units along the axes where it has a fixed size.
    const engine::Vector2 size{panel->anchorMin().x == panel->anchorMax().x ? panel->sizeDelta().x : 0,
                               panel->anchorMin().y == panel->anchorMax().y ? panel->sizeDelta().y : 0};
    const engine::Vector2 room = canvas->size();
    const float scale = FitScale(room, size);
    // Stretched over the canvas and grown by 1/scale, the scaled dialog covers the canvas exactly.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    // With a room 720 wide and scale 0.8 the offset is 720 * 0.25 = 180, so the dialog is 900 wide
    // and appears as 720. At scale 1 the offset is 0, which undoes an earlier shrink.
    rect->SetSizeDelta({room.x * (1 / scale - 1), room.y * (1 / scale - 1)});
    rect->SetLocalScale({scale, scale, 1});
}

void UIDialog::FitPanelToList() {
    if (fitList.empty() || fitPanel.empty()) return;
    engine::GameObject* panelObj = gameObject()->FindChild(fitPanel);
    auto* panel = panelObj ? dynamic_cast<engine::RectTransform*>(panelObj->transform()) : nullptr;
    const auto* dialog = dynamic_cast<const engine::RectTransform*>(gameObject()->transform());
    engine::GameObject* listObj = panelObj ? panelObj->FindChild(fitList) : nullptr;
    const auto* list = listObj ? dynamic_cast<const engine::RectTransform*>(listObj->transform()) : nullptr;
    const auto* scroll = listObj ? listObj->GetComponent<engine::ScrollRect>() : nullptr;
    const engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!panel || !dialog || !list || !content || list->anchorMin().y != 0 || list->anchorMax().y != 1) return;
    // A negative inset means the panel has not been converted yet. The change to a fixed height
    // happens once, because afterwards sizeDelta().y holds a height and no longer an inset.
    if (panelInset_ < 0) {
        // The room the template gave: the dialog's height less the panel's inset.
        if (panel->anchorMin().y != 0 || panel->anchorMax().y != 1) return;
        panelInset_ = -panel->sizeDelta().y;
        panel->SetAnchors({panel->anchorMin().x, 0.5f}, {panel->anchorMax().x, 0.5f});
        panel->SetPivot({panel->pivot().x, 0.5f});
    }
    const float room = dialog->rect().height - panelInset_;
    const float around = -list->sizeDelta().y;  // the list is stretched in the panel, inset by the rest
    // Dialog 1280 high, panel offset -200, list offset -160: room is 1080 and around is 160.
    // Content of 500 gives a panel of 660; content of 2000 would give 2160 and is held at 1080.
    const float height = std::min(room, around + content->rect().height);
    if (std::abs(panel->sizeDelta().y - height) < 0.5f && panel->anchoredPosition().y == 0) return;
    panel->SetSizeDelta({panel->sizeDelta().x, height});
    panel->SetAnchoredPosition({panel->anchoredPosition().x, 0});
}

void UIDialog::Step() {
    // A callback or hook that shows or closes this same dialog takes the sequence over; the step
    // that called it then stops instead of moving the new sequence on.
    switch (state_) {
        case S::READY:
            if (beforeShowCallback_) beforeShowCallback_();
            if (state_ != S::READY) return;
            BeforeShow();
            if (state_ == S::READY) ChangeReadyState(S::OPEN_ANIM_START, true);
            break;
        case S::OPEN_ANIM_START:
            // PLAYING is set before StartAnim because without animation StartAnim runs the
            // sequence on to its end; set afterwards, it would pull a finished dialog back into
            // waiting.
            ChangeReadyState(S::OPEN_ANIM_PLAYING, false);
            StartAnim(OPEN_ANIM_NAME, S::OPEN_ANIM_COMPLETE);
            break;
        case S::OPEN_ANIM_PLAYING:
            if (AnimDone(OPEN_ANIM_NAME)) ChangeReadyState(S::OPEN_ANIM_COMPLETE, true);
            break;
        case S::OPEN_ANIM_COMPLETE:
            // IDLE comes first, so AfterShow may call Close: nothing below changes the state, and
            // the new sequence keeps its own.
            ChangeReadyState(S::IDLE, true);
            AfterShow();
            if (afterShowCallback_) afterShowCallback_();
            break;
        case S::WILL_CLOSE:
            if (beforeCloseCallback_) beforeCloseCallback_();
            if (state_ != S::WILL_CLOSE) return;
            BeforeClose();
            if (state_ == S::WILL_CLOSE) ChangeReadyState(S::CLOSE_ANIM_START, true);
            break;
        case S::CLOSE_ANIM_START:
            ChangeReadyState(S::CLOSE_ANIM_PLAYING, false);
            StartAnim(CLOSE_ANIM_NAME, S::CLOSE_ANIM_COMPLETE);
            break;
        case S::CLOSE_ANIM_PLAYING:
            if (AnimDone(CLOSE_ANIM_NAME)) ChangeReadyState(S::CLOSE_ANIM_COMPLETE, true);
            break;
        case S::CLOSE_ANIM_COMPLETE:
            // Runs HIDDEN and on to IDLE before the hooks, so they can show the dialog again
            // without this step undoing it.
            ChangeReadyState(S::HIDDEN, true);
            AfterClose();
            if (afterCloseCallback_) afterCloseCallback_();
            break;
        case S::HIDDEN:
            gameObject()->SetActive(false);
            ChangeReadyState(S::IDLE, true);
            break;
        case S::IDLE: break;
    }
}

void UIDialog::StartAnim(const char* stateName, ReadyState whenDone) {
    engine::Animator* a = anim();
    if (!a || !isPlayAnim_) {
        ChangeReadyState(whenDone, true);
        return;
    }
    a->SetEnabled(true);
    a->Play(stateName, 0, 0.0f);  // from its start, also when the layer already plays it
}

bool UIDialog::AnimDone(const char* stateName) const {
    const engine::Animator* a = anim();
    if (!a) return true;
    const auto info = a->GetCurrentStateInfo(0);
    // Another state on layer 0 also counts as done, so an animation replaced by a different one
    // does not keep the dialog waiting.
    return !info.IsName(stateName) || info.normalizedTime >= 1.0f;
}

void UIDialog::ListenToBackKey(bool on) {
    auto* app = engine::Application::Instance();
    auto* events = app ? app->FindService<engine::EventSystem>() : nullptr;
    // The old listener goes first, so two Shows in a row leave one; 0 stands for none.
    if (backKeyListener_ != 0 && events) events->RemoveBackKeyListener(backKeyListener_);
    backKeyListener_ = 0;
    if (!on || !app) return;
    // Added again at each Show, so the dialog shown last is asked first.
    engine::Ref<UIDialog> self(this);
    backKeyListener_ = app->Service<engine::EventSystem>().AddBackKeyListener(
        [self] {
            UIDialog* d = self.get();
            return d && !d->destroyPending() && d->isActiveAndEnabled() && d->OnBackKey();
        },
        kBackKeyPriority);
}

bool UIDialog::OnBackKey() {
    // Relies on the order of ReadyState: values from WILL_CLOSE (5) to HIDDEN (9) belong to
    // closing, so a key during the open animation (3) still closes the dialog.
    if (state_ >= S::WILL_CLOSE) return false;
    Close(true);
    return true;
}

// Covers a dialog disabled by other means than Close. Only Show adds the listener again; enabling
// the object does not.
void UIDialog::OnDisable() { ListenToBackKey(false); }

void UIDialog::OnDestroy() { ListenToBackKey(false); }

engine::GameObject* UIDialog::Instantiate(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* made = engine::ScreenTemplate::Instantiate("Prefabs/" + name, parent);
    if (!made) return nullptr;
    made->transform()->SetLocalPosition({});
    made->transform()->SetLocalScale(engine::Vector3::One());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform())) rect->SetSizeDelta({});
    return made;
}

void UIDialog::MissingComponent(engine::GameObject& made, const std::string& type) {
    spdlog::error("dialog: the template '{}' has no {} on its root", made.name(), type);
}

void UIDialog::Configure(UIDialog& dialog, const nlohmann::json& settings) {
    engine::TemplateSettings s(settings, "UIDialog");
    if (auto v = s.Bool("closeOnBackKey")) dialog.closeOnBackKey = *v;
    if (auto v = s.String("fitPanel")) dialog.fitPanel = *v;
    if (auto v = s.String("fitList")) dialog.fitList = *v;
}

void UIDialog::Bind(UIDialog& dialog, const nlohmann::json& settings, engine::GameObject& root) {
    engine::TemplateSettings s(settings, "UIDialog");
    auto path = s.String("anim");
    if (!path) return;
    // When this finds no animator, SetAnim is not called, so anim() keeps looking on the dialog's
    // own object.
    engine::GameObject* found = engine::ObjectPath::Resolve(*dialog.gameObject(), root, *path);
    auto* animator = found ? found->GetComponent<engine::Animator>() : nullptr;
    if (animator)
        dialog.SetAnim(animator);
    else
        engine::Check::Recover("template", "UIDialog.anim '{}' names no Animator; '{}' uses the one on its object",
                               *path, dialog.gameObject()->name());
}

}  // namespace VantorGame
