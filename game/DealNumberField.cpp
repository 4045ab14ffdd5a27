/*
 * Binds the row's child objects once in Start and sends both Enter in the field and a click on the
 * button to Submit, which passes the raw text to GameControl and shows a message when it is
 * refused. A child that is absent leaves its pointer null, and the code that uses it checks for
 * that. The hint text is rebuilt on enabling and on a language change, so it follows the current
 * deal and language.
 */
#include "game/DealNumberField.h"

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/CardSolvableRound.h"
#include "game/GameControl.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIGameTipBox.h"
#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

void DealNumberField::Start() {
    if (engine::GameObject* o = gameObject()->FindChild("Field")) {
        field_ = o->GetComponent<engine::InputField>();
        if (engine::GameObject* p = o->FindChild("Placeholder")) placeholder_ = p->GetComponent<engine::Text>();
    }
    if (engine::GameObject* o = gameObject()->FindChild("Status")) status_ = o->GetComponent<engine::Text>();
    if (field_) field_->onSubmit().AddListener([this](const std::string&) { Submit(); });
    if (engine::GameObject* o = gameObject()->FindChild("Deal"))
        if (auto* button = o->GetComponent<engine::Button>()) button->onClick().AddListener([this] { Submit(); });
    Messenger::AddListener(MessageDefine::LANGUAGE_CHANGED, BusListener<>(this, [this] { ShowPlaceholder(); }));
    // An OnEnable that came before Start found null pointers and changed nothing, so its work is
    // done here once they are bound.
    OnEnable();
}

void DealNumberField::OnDestroy() {
    Messenger::RemoveListener(MessageDefine::LANGUAGE_CHANGED, BusListener<>(this, {}));
}

void DealNumberField::OnEnable() {
    if (field_) {
        field_->DeactivateInputField();
        field_->SetTextWithoutNotify("");
    }
    ShowStatus(nullptr);
    ShowPlaceholder();
}

void DealNumberField::ShowPlaceholder() {
    if (!placeholder_) return;
    // The deal on the table, or the last one dealt when a resumed game does not know its own.
    GameControl* ctrl = GameControl::gameControl();
    // A negative id means no deal is known; the empty text then selects the general prompt instead
    // of "this deal: {0}".
    const std::string current = ctrl && ctrl->LevelId() >= 0 ? ctrl->LevelIdText() : std::string();
    placeholder_->SetText(current.empty() ? Utils::GetLocalizationValue_("deal number")
                                          : engine::Format(Utils::GetLocalizationValue_("this deal: {0}"), current));
}

void DealNumberField::ShowStatus(const char* key) {
    if (!status_) return;
    status_->SetText(key ? Utils::GetLocalizationValue_(key) : std::string());
}

bool DealNumberField::Submit() {
    GameControl* ctrl = GameControl::gameControl();
    // This refusal, unlike an unknown number, leaves the status line as it was.
    if (!field_ || !ctrl || ctrl->autoPlaying()) return false;
    if (!ctrl->StartNumberedGame(field_->text())) {
        ShowStatus("no deal has this number");
        return false;
    }
    ShowStatus(nullptr);
    // Outside a menu there is nothing to hide, and the deal still counts as started.
    if (auto* menu = gameObject()->GetComponentInParent<UIGameTipBox>()) menu->HideMenu();
    return true;
}

}  // namespace VantorGame
