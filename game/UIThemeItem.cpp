/*
 * Builds one theme preview and handles the player's tap on it. Create makes the item from its
 * template, connects the toggle unless it is a thumb, and fills it through SetData, which sets the
 * lock and then draws the preview with ReofData. The lock state stored there decides what
 * OnItemClick does: an open theme is applied, broadcast and marked while the surrounding dialog
 * closes shortly after, and a locked one leads to TellLocked and its alert.
 */
#include "game/UIThemeItem.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "presentation/MessageDefine.h"
#include "presentation/SpriteCache.h"
#include "presentation/UIAlert.h"
#include "presentation/UIDialog.h"
#include "presentation/Utils.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/Localization.h"
#include "settings/ThemeManager.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

// Gives an empty Ref when either the object or its component is missing, which is why the users of
// these parts test get() first.
template <class T>
engine::Ref<T> At(engine::GameObject& self, const char* path) {
    engine::GameObject* o = self.FindChild(path);
    return engine::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}

// Hides the image when its sprite is missing, and shows it again once a later theme supplies one.
void Show(const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* i = image.get();
    if (!i) return;
    auto sprite = SpriteCache::Get().GetSprite(name);
    i->SetSprite(sprite);
    i->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace

UIThemeItem* UIThemeItem::Create(engine::GameObject* parent, const Theme& theme, bool thumb) {
    auto* item = UIDialog::Create<UIThemeItem>(parent, kTemplate);
    if (!item) return nullptr;
    if (!thumb) item->gameObject()->SetName("Theme" + std::to_string(theme.id));  // found by name, as "Theme4"
    if (!thumb)
        if (auto* t = item->toggle.get()) {
            // The group is joined before the listener is added, so a toggle change caused by
            // joining cannot count as a choice of theme.
            if (parent) t->SetGroup(parent->GetComponent<engine::ToggleGroup>());
            t->onValueChanged().AddListener([item](bool on) { item->OnItemClick(on); });
        }
    item->SetData(theme);
    return item;
}

void UIThemeItem::Bind() {
    engine::GameObject& self = *gameObject();
    uiBg = At<engine::Image>(self, "Bg");
    uiCardBack = At<engine::Image>(self, "Card/Back");
    uiCardFront = At<engine::Image>(self, "Card/Front");
    uiCardColor = At<engine::Image>(self, "Card/Front/Color");
    uiCardNumber = At<engine::Image>(self, "Card/Front/Number");
    uiCardBigColor = At<engine::Image>(self, "Card/Front/BigColor");
    uiSelected = engine::Ref<engine::GameObject>(self.FindChild("Selected"));
    uiLock = engine::Ref<engine::GameObject>(self.FindChild("Lock"));
    CompentText = At<engine::Text>(self, "Lock/Text");
    toggle = engine::Ref<engine::Toggle>(self.GetComponent<engine::Toggle>());
    SetSelected(false);
}

// With theme.deal 10 and 7 wins the item is locked, winsToUnlock_ is 3 and the text names the full
// 10. With 12 wins winsToUnlock_ is -2 and both lock and text are hidden.
void UIThemeItem::SetData(const Theme& theme) {
    engine::GameObject* lock = uiLock.get();
    engine::Text* text = CompentText.get();
    // Lock and text are switched on first and hidden again below where they do not apply, so a
    // refill does not depend on what the last one left.
    if (lock) lock->SetActive(true);
    if (text) text->gameObject()->SetActive(true);
    themeId_ = theme.id;
    const int won = DataStatistics::Get().winTimes();
    isLock = won < theme.deal;
    winsToUnlock_ = theme.deal - won;
    if (theme.deal - won <= 0) {
        if (text) text->gameObject()->SetActive(false);
    } else if (text) {
        const std::string format = Localization::Get("win {} games");
        text->SetText(engine::Format(format.empty() ? std::string("Win {0} Games") : format, theme.deal));
    }
    if (!isLock) {
        UmengEvent::UmengOnEvent(UmengEvent::GAME_THEME_UNLOCK, std::to_string(theme.id));
        if (lock) lock->SetActive(false);
        if (text) text->gameObject()->SetActive(false);
    }
    ReofData(theme);
}

void UIThemeItem::ReofData(const Theme& theme) {
    if (engine::Image* bg = uiBg.get())
        if (auto sprite = engine::SpriteLoader::Load(engine::Format(backdrop, theme.background))) bg->SetSprite(sprite);
    Show(uiCardBack, engine::Format(cardBackString, theme.pokerBack));
    Show(uiCardFront, engine::Format(cardFrontString, theme.pokerFront));
    Show(uiCardNumber, engine::Format(cardRedNum, theme.pokerNumber));
    Show(uiCardColor, engine::Format(suitSprite, theme.pokerColor));
    // A portrait value of 1 picks the name ending in "_hearts_13" for the big image; other values
    // repeat the plain suit sprite.
    Show(uiCardBigColor, engine::Format(theme.portrait == 1 ? cardKing : suitSprite, theme.pokerColor));
}

void UIThemeItem::SetSelected(bool on) {
    if (auto* mark = uiSelected.get()) mark->SetActive(on);
}

void UIThemeItem::OnItemClick(bool on) {
    engine::Toggle* t = toggle.get();
    if (on && t && isLock) {
        // Turned off without notifying, so this handler is not entered again by its own
        // correction.
        t->SetIsOnWithoutNotify(false);
        TellLocked();
        return;
    }
    // A toggle going off also arrives here, for instance when the group moves on to another item,
    // and must not choose a theme.
    if (!on || !t || !t->isOn() || isLock) return;
    UmengEvent::UmengOnEvent(UmengEvent::GAME_THEME_SWITCHTO, std::to_string(themeId_));
    GAEvent::Get().SendCustom(GAEvent::COUNT_CHANGE_SKIN, themeId_);
    // Walks up to the nearest dialog around the item and closes it after 0.1 s. The lambda holds a
    // Ref and tests it, since the dialog may be gone by then.
    if (engine::GameObject* list = gameObject()->parent())
        for (engine::GameObject* o = list; o; o = o->parent())
            if (auto* dialog = o->GetComponent<UIDialog>()) {
                engine::Ref<UIDialog> ref(dialog);
                Utils::WaitFor(
                    0.1f,
                    [ref] {
                        if (UIDialog* d = ref.get()) d->Close(true);
                    },
                    o);
                break;
            }
    // The theme is set before the broadcast so that listeners asking for the current theme get the
    // new one. The own mark comes last because UITheme answers the broadcast by clearing the
    // marks.
    ThemeManager::Get().SetTheme(themeId_);
    Messenger::Broadcast(MessageDefine::THEME_CHANGED);
    SetSelected(true);
}

void UIThemeItem::TellLocked() {
    // The alert goes beside the list's dialog, after it, so it is drawn above.
    engine::GameObject* list = nullptr;
    for (engine::GameObject* o = gameObject()->parent(); o && !list; o = o->parent())
        if (o->GetComponent<UIDialog>()) list = o;
    // Without a dialog above, or with one that has no parent, the alert is made under the item
    // itself.
    engine::GameObject* parent = list && list->parent() ? list->parent() : gameObject();
    // The alert is looked up by the name given to it below, so further taps on locked themes reuse
    // the same one.
    engine::GameObject* made = parent->FindChild(kLockedAlert);
    UIAlert* alert = made ? made->GetComponent<UIAlert>() : UIDialog::Create<UIAlert>(parent);
    if (!alert) return;  // the missing template is logged
    alert->gameObject()->SetName(kLockedAlert);
    alert->gameObject()->SetAsLastSibling();
    // The text names the wins still missing: 3 for a theme of 10 after 7 wins. The floor of 1
    // keeps it from asking for zero or fewer.
    const std::string text = engine::Format(Utils::GetLocalizationValue_("win {0} more games to unlock this theme"),
                                            std::max(1, winsToUnlock_));
    spdlog::info("looks: theme {} is locked: {}", themeId_, text);
    alert->Init(text, nullptr);
    alert->Show(true);
}

}  // namespace VantorGame
