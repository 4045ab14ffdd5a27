/*
 * Runs one entry of the language list, from its creation to the switch of language. Create names
 * the item, puts its toggle into the group and then connects OnItemClick, which hands the name to
 * Localization when the toggle turns on.
 */
#include "game/UILanguageItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"
#include "settings/UIConstantString.h"

namespace VantorGame {

UILanguageItem* UILanguageItem::Create(engine::GameObject* parent, const std::string& name) {
    auto* item = UIDialog::Create<UILanguageItem>(parent, kTemplate);
    if (!item) return nullptr;
    item->SetLanguage(name);
    if (auto* t = item->toggle.get()) {
        if (parent) t->SetGroup(parent->GetComponent<engine::ToggleGroup>());
        t->onValueChanged().AddListener([item](bool on) { item->OnItemClick(on); });
    }
    return item;
}

void UILanguageItem::Bind() {
    engine::GameObject& self = *gameObject();
    if (engine::GameObject* o = self.FindChild("Name"))
        uiCountry = engine::Ref<engine::Text>(o->GetComponent<engine::Text>());
    uiSelectedGo = engine::Ref<engine::GameObject>(self.FindChild("Selected"));
    toggle = engine::Ref<engine::Toggle>(self.GetComponent<engine::Toggle>());
    // OnItemClick moves the mark only on a change, so an item that is never selected needs it
    // hidden from the start.
    if (auto* mark = uiSelectedGo.get()) mark->SetActive(false);
}

void UILanguageItem::SetLanguage(const std::string& name) {
    countryName_ = name;
    if (auto* t = uiCountry.get()) t->SetText(UIConstantString::GetCountyLanguage(name));
}

void UILanguageItem::SetSelect() {
    if (auto* t = toggle.get()) t->SetIsOn(true);
}

void UILanguageItem::OnItemClick(bool on) {
    engine::Toggle* t = toggle.get();
    // A direct call with true can find the toggle still off. It is turned on without notifying,
    // because a notification would enter this handler again.
    if (on && t && !t->isOn()) t->SetIsOnWithoutNotify(true);
    if (auto* mark = uiSelectedGo.get()) mark->SetActive(on);
    if (!on) return;
    const GameSetting& setting = GameSetting::Get();
    // The mark is already set by now, so selecting the stored language still shows it. An empty
    // setting does not count as a match.
    if (!setting.language.empty() && setting.language == countryName_) return;
    // Stores the name, makes it current and broadcasts "language_changed".
    if (Localization::ChangeLanguage(countryName_)) UmengEvent::UmengOnEvent(UmengEvent::OPTION_LANGUAGE, countryName_);
}

}  // namespace VantorGame
