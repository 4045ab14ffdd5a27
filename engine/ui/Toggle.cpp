#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (group_) group_->Remove(this);
}

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetGraphic(Graphic* checkmark) {
    graphic_.reset(checkmark);
    ShowCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Remove(this);
    group_ = group;
    if (group_) {
        group_->Add(this);
        if (isOn_) group_->TurnedOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowCheckmark();
    if (on && group_) group_->TurnedOn(this, notify);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::ShowCheckmark() {
    Graphic* g = graphic();
    if (!g) return;
    g->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
    // A mark made of several pictures (a switch's plate and its knob) carries a CanvasGroup, which
    // fades the children with it.
    if (auto* group = g->gameObject()->GetComponent<CanvasGroup>()) group->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff()) return;  // the one on stays on
    SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

}  // namespace engine
