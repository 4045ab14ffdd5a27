/*
 * Switches between two page sets by layout: 0 shows portrait, every other value landscape. Opening
 * the dialog and a layout message both go through OnLayoutChanged, which binds first so that the
 * page sets are looked up before they are switched.
 */
#include "goals/UIGoalsGuide.h"

#include "engine/core/GameObject.h"
#include "presentation/MessageDefine.h"
#include "presentation/PartFinder.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

void UIGoalsGuide::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    portrait = engine::Ref<engine::GameObject>(self->FindChild("Panel/Pages/Portrait"));
    landscape = engine::Ref<engine::GameObject>(self->FindChild("Panel/Pages/Landscape"));
    const PartFinder parts(self, "UIGoalsGuide");
    parts.Button("Panel/Pages/Portrait/Close", [this] { Close(true); });
    parts.Button("Panel/Pages/Landscape/Close", [this] { Close(true); });
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
}

void UIGoalsGuide::OnDestroy() {
    // Bind is where the listener is registered, so a dialog that was never bound has nothing to
    // remove.
    if (bound_) Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
    UIDialog::OnDestroy();
}

void UIGoalsGuide::OnLayoutChanged(int layout) {
    Bind();
    if (engine::GameObject* p = portrait.get()) p->SetActive(layout == 0);
    if (engine::GameObject* l = landscape.get()) l->SetActive(layout != 0);
}

void UIGoalsGuide::BeforeShow() {
    const UIControl* root = UIControl::Instance;
    // Without a screen root the portrait pages are shown.
    OnLayoutChanged(root ? root->currentOrientation() : 0);
}

}  // namespace VantorGame
