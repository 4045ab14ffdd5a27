#include "game/UITheme.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "game/UIThemeItem.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIControl.h"
#include "settings/ThemeManager.h"
#include "stats/TotalStats.h"

namespace VantorGame {

void UITheme::Bind() {
    engine::GameObject& self = *gameObject();
    uiListParent = engine::Ref<engine::GameObject>(self.FindChild("Panel/List/Items"));
    if (engine::GameObject* o = self.FindChild("Panel/Won"))
        gamewon = engine::Ref<engine::Text>(o->GetComponent<engine::Text>());
    if (engine::GameObject* o = self.FindChild("Panel/Done"))
        uiDoneBtn = engine::Ref<UIActiveButton>(o->GetComponent<UIActiveButton>());
    if (auto* b = uiDoneBtn.get()) b->onClick().AddListener([this] { OnCloseBtn(); });
    if (!uiListParent.get()) spdlog::warn("template: UITheme has no 'Panel/List/Items'; the list stays empty");
}

void UITheme::Awake() {
    Messenger::AddListener(MessageDefine::THEME_CHANGED, themeListener_);
    listening_ = true;
}

void UITheme::OnDestroy() {
    if (listening_) Messenger::RemoveListener(MessageDefine::THEME_CHANGED, themeListener_);
    listening_ = false;
    UIDialog::OnDestroy();
}

void UITheme::ShowList() {
    const ThemeManager* themes = ThemeManager::Instance();
    if (!uiListParent.get() || !themes || !itemList.empty()) return;
    for (const Theme& theme : themes->themes())
        if (UIThemeItem* item = UIThemeItem::Create(uiListParent.get(), theme, false)) itemList.emplace_back(item);
}

void UITheme::BeforeShow() {
    // Made on the first showing, so that the list's layout places them.
    ShowList();
    if (auto* t = gamewon.get())
        if (const TotalStats* stats = TotalStats::Instance())
            t->SetText(std::to_string(stats->GetTotalStats().gameWon));
    if (UIControl* root = UIControl::Instance; root && root->onBanner) root->onBanner(false);
    const ThemeManager* themes = ThemeManager::Instance();
    const Theme* current = themes ? themes->GetCurrentTheme() : nullptr;
    for (auto& ref : itemList)
        if (UIThemeItem* item = ref.get()) item->SetSelected(current && item->themeId() == current->id);
    if (!themes) return;
    for (auto& ref : itemList)
        if (UIThemeItem* item = ref.get())
            for (const Theme& theme : themes->themes())
                if (theme.id == item->themeId()) item->SetData(theme);
}

void UITheme::BeforeClose() {
    if (UIControl* root = UIControl::Instance) root->ShowBanner();
}

void UITheme::OnThemeChanged() {
    for (auto& ref : itemList)
        if (UIThemeItem* item = ref.get()) item->SetSelected(false);
}

}  // namespace VantorGame
