/*
 * Runs the dialog that lists the themes and leads to the separate lists of card backs, card faces
 * and backdrops. Bind finds the parts and wires the buttons, Awake starts listening for theme
 * changes, and BeforeShow makes the items once, then refreshes their marks and locks. The choice
 * itself happens in UIThemeItem, which sets the theme, broadcasts the change and then marks
 * itself; the listener here only clears the marks.
 */
#include "game/UITheme.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "game/UIBackdrop.h"
#include "game/UICardBack.h"
#include "game/UICardFront.h"
#include "game/UIThemeItem.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIControl.h"
#include "settings/ThemeManager.h"
#include "stats/TotalStats.h"

namespace VantorGame {

namespace {

// The dialog named name beside the theme list, made from T's template on first use; shown over it.
template <class T>
void ShowBeside(engine::GameObject& list, const char* name) {
    engine::GameObject* parent = list.parent();
    if (!parent) return;
    engine::GameObject* found = parent->FindChild(name);
    T* dialog = found ? found->GetComponent<T>() : nullptr;
    // Also reached when an object of that name exists but carries no T; a new dialog is then made
    // beside it.
    if (!dialog) {
        dialog = UIDialog::Create<T>(parent);
        if (!dialog) return;
        dialog->gameObject()->SetName(name);
        // Inactive until ShowOver below, which brings it up over the list's panel.
        dialog->gameObject()->SetActive(false);
    }
    dialog->gameObject()->SetAsLastSibling();
    dialog->ShowOver(list.FindChild("Panel"));
}

}  // namespace

void UITheme::Bind() {
    engine::GameObject& self = *gameObject();
    uiListParent = engine::Ref<engine::GameObject>(self.FindChild("Panel/List/Items"));
    if (engine::GameObject* o = self.FindChild("Panel/Won"))
        gamewon = engine::Ref<engine::Text>(o->GetComponent<engine::Text>());
    if (engine::GameObject* o = self.FindChild("Panel/Done"))
        uiDoneBtn = engine::Ref<UIActiveButton>(o->GetComponent<UIActiveButton>());
    if (auto* b = uiDoneBtn.get()) b->onClick().AddListener([this] { OnCloseBtn(); });
    const std::pair<const char*, void (UITheme::*)()> looks[] = {{"Panel/Looks/CardBacks", &UITheme::OnCardBackBtn},
                                                                 {"Panel/Looks/CardFaces", &UITheme::OnCardFrontBtn},
                                                                 {"Panel/Looks/Backdrops", &UITheme::OnBackdropBtn}};
    // The init capture copies the member pointer out of the structured binding, so the listener
    // does not depend on the looks array, which is gone once Bind returns.
    for (const auto& [path, open] : looks)
        if (engine::GameObject* o = self.FindChild(path))
            if (auto* b = o->GetComponent<UIActiveButton>())
                b->onClick().AddListener([this, open = open] { (this->*open)(); });
    if (!uiListParent.get()) spdlog::warn("template: UITheme has no 'Panel/List/Items'; the list stays empty");
}

void UITheme::Awake() {
    Messenger::AddListener(MessageDefine::THEME_CHANGED, themeListener_);
    listening_ = true;
}

void UITheme::OnDestroy() {
    // The flag pairs the removal with Awake: a dialog destroyed before it woke has no listener to
    // remove.
    if (listening_) Messenger::RemoveListener(MessageDefine::THEME_CHANGED, themeListener_);
    listening_ = false;
    UIDialog::OnDestroy();
}

void UITheme::ShowList() {
    const ThemeManager* themes = ThemeManager::Instance();
    // A filled list is left alone, so later showings add no duplicates. If the theme manager was
    // missing at the first showing, the list is still empty and the next showing tries again.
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
    // Without a current theme the comparison is false for each item, so no mark stays on from an
    // earlier showing.
    for (auto& ref : itemList)
        if (UIThemeItem* item = ref.get()) item->SetSelected(current && item->themeId() == current->id);
    if (!themes) return;
    // Matching by id hands each item its theme again, and SetData then works out the lock from the
    // present number of wins.
    for (auto& ref : itemList)
        if (UIThemeItem* item = ref.get())
            for (const Theme& theme : themes->themes())
                if (theme.id == item->themeId()) item->SetData(theme);
}

void UITheme::BeforeClose() {
    if (UIControl* root = UIControl::Instance) root->ShowBanner();
}

void UITheme::OnCardBackBtn() { ShowBeside<UICardBack>(*gameObject(), "uiCardBack"); }
void UITheme::OnCardFrontBtn() { ShowBeside<UICardFront>(*gameObject(), "uiCardFront"); }
void UITheme::OnBackdropBtn() { ShowBeside<UIBackdrop>(*gameObject(), "uiBackdrop"); }

// Clears the chosen item's mark too; OnItemClick turns that one on again after its broadcast, so
// the two steps must keep that order.
void UITheme::OnThemeChanged() {
    for (auto& ref : itemList)
        if (UIThemeItem* item = ref.get()) item->SetSelected(false);
}

}  // namespace VantorGame
