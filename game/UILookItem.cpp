/*
 * Turns a change of the item's toggle into a choice or a request for a rating, depending on its
 * lock. Bind must run before JoinGroup, which connects nothing while the toggle reference is
 * empty. From then on a change reaches OnItemClick, which calls the subclass's Choose, opens the
 * rating box or does nothing. SetSelect and ClearSelect bypass that path by setting the toggle
 * without notifying.
 */
#include "game/UILookItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "presentation/UIDialog.h"
#include "presentation/UIRateBox.h"

namespace VantorGame {

namespace {

constexpr const char* kRateBox = "uiRateBox";

// The rating box in its unlock form, beside the list that holds the item (made on first use).
void AskForRating(engine::GameObject& item) {
    UIDialog* list = nullptr;
    // Climbs to the nearest dialog above the item, however deeply the item is nested; without one,
    // no box is shown.
    for (engine::GameObject* o = item.parent(); o && !list; o = o->parent()) list = o->GetComponent<UIDialog>();
    engine::GameObject* beside = list ? list->gameObject()->parent() : nullptr;
    if (!beside) return;
    engine::GameObject* found = beside->FindChild(kRateBox);
    UIRateBox* box = found ? found->GetComponent<UIRateBox>() : nullptr;
    if (!box && (box = UIDialog::Create<UIRateBox>(beside))) {
        box->gameObject()->SetName(kRateBox);
        box->gameObject()->SetActive(false);
    }
    if (!box) return;
    box->SetType(UIRateBox::RateType::unlock);
    box->Show(true);
}

}  // namespace

void UILookItem::Bind() {
    toggle = engine::Ref<engine::Toggle>(gameObject()->GetComponent<engine::Toggle>());
    lock_ = engine::Ref<engine::GameObject>(gameObject()->FindChild("Lock"));
    // Hides the mark whatever state the template gave it; a lock set before Bind is lost here.
    SetLock(LOCK_TYPE::none);
}

void UILookItem::JoinGroup(engine::GameObject* parent) {
    engine::Toggle* t = toggle.get();
    if (!t) return;
    if (parent) t->SetGroup(parent->GetComponent<engine::ToggleGroup>());
    // Each call adds another listener, so a second JoinGroup would run OnItemClick twice per
    // change.
    t->onValueChanged().AddListener([this](bool on) { OnItemClick(on); });
}

void UILookItem::SetLock(LOCK_TYPE type) {
    // Stored first, because Locked() below reads it.
    lockType_ = type;
    if (engine::GameObject* mark = lock_.get()) mark->SetActive(Locked());
}

void UILookItem::SetSelect() {
    if (engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(true);
}

void UILookItem::ClearSelect() {
    if (engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(false);
}

void UILookItem::OnItemClick(bool on) {
    if (!on) return;
    switch (lockType_) {
        case LOCK_TYPE::rate_lock: AskForRating(*gameObject()); return;
        case LOCK_TYPE::invite_lock: return;
        case LOCK_TYPE::none:
            if (engine::Toggle* t = toggle.get(); t && t->isOn()) Choose();
            return;
    }
}

}  // namespace VantorGame
