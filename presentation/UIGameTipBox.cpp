/*
 * Turns the menu's button clicks into calls to the hooks and closes the menu around them. Awake
 * finds the child objects, and Init adds the listeners, hides buttons without a hook and places
 * the box. The hooks must therefore be set before Init, or Init called again after they change.
 * BeforeShow refreshes the restart button at each showing, because whether a restart is possible
 * changes with the game.
 */
#include "presentation/UIGameTipBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/MessageDefine.h"
#include "presentation/Orientation.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"

namespace VantorGame {

namespace {

// Where the centre of a 720-unit reference screen lies above its bottom edge, per layout.
constexpr float kSheetHeight[] = {640, 360};
// Measured from the sheet's centre. In portrait the box's origin ends up 640 - 500 = 140 units
// above the screen's bottom edge, in landscape 360 - 360 = 0, on the edge itself.
constexpr float kBoxY[] = {-500, -360};

void PlaySound(const char* file) {
    if (AudioSourcePool* pool = AudioSourcePool::Instance()) pool->PlaySound(file);
}

// Null when the root, the child or its Button is missing; Listen skips a null button.
engine::Button* ButtonAt(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->FindChild(path) : nullptr;
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

void Listen(engine::Button* button, std::function<void()> f) {
    if (button) button->onClick().AddListener(std::move(f));
}

}  // namespace

void UIGameTipBox::Awake() { Bind(); }

void UIGameTipBox::OnDestroy() {
    // The function is left empty: what this listener shares with the one added in Init is its
    // owner object.
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), {}));
    // The base must still run, as it removes the back-key listener.
    UIDialog::OnDestroy();
}

// Runs from Awake and again from Init; the second run fills only what is still unset. Without a
// box the references under it are left as they are, and the code using them skips null ones.
void UIGameTipBox::Bind() {
    engine::GameObject* root = gameObject();
    if (!uiBackground.get()) uiBackground = engine::Ref<engine::Button>(ButtonAt(root, "Background"));
    if (!uiBox.get()) uiBox = engine::Ref<engine::GameObject>(root->FindChild("Sheet/Box"));
    engine::GameObject* box = uiBox.get();
    if (!box) return;
    if (!uiNewGameBtn.get()) uiNewGameBtn = engine::Ref<engine::Button>(ButtonAt(box, "WinningDeal"));
    if (!uiRandomlevelBtn.get()) uiRandomlevelBtn = engine::Ref<engine::Button>(ButtonAt(box, "RandomDeal"));
    if (!uiRestartBtn.get()) uiRestartBtn = engine::Ref<engine::Button>(ButtonAt(box, "Restart"));
    if (!uiDailyBtn.get()) uiDailyBtn = engine::Ref<engine::Button>(ButtonAt(box, "Daily"));
    if (!uiStatsBtn.get()) uiStatsBtn = engine::Ref<engine::Button>(ButtonAt(box, "Statistics"));
    if (!uiCancelBtn.get()) uiCancelBtn = engine::Ref<engine::Button>(ButtonAt(box, "Cancel"));
    if (!uiReplayEnabled.get()) uiReplayEnabled = engine::Ref<engine::GameObject>(box->FindChild("Restart/Enabled"));
    if (!uiReplayDisabled.get()) uiReplayDisabled = engine::Ref<engine::GameObject>(box->FindChild("Restart/Disabled"));
    if (!Border.get()) Border = engine::Ref<engine::GameObject>(box->FindChild("Daily/Border"));
}

void UIGameTipBox::Init() {
    Bind();
    // Listeners are added once, since a second set would make each click act twice. The visibility
    // and placement below are redone at each call.
    if (!initialized_) {
        initialized_ = true;
        Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED,
                                    BusListener<int>(gameObject(), [this](int layout) { SetBoxPlace(layout); }));
        Listen(uiNewGameBtn.get(), [this] { OnNewGameClick(); });
        Listen(uiRandomlevelBtn.get(), [this] { OnRandomGameClick(); });
        Listen(uiRestartBtn.get(), [this] { OnRestartClick(); });
        Listen(uiDailyBtn.get(), [this] { OnDailyClick(); });
        Listen(uiStatsBtn.get(), [this] { OnStatisticsClick(); });
        Listen(uiCancelBtn.get(), [this] { HideMenu(); });
        Listen(uiBackground.get(), [this] { HideMenu(); });
    }
    // A button that would do nothing is not shown.
    const std::pair<engine::Button*, bool> shown[] = {{uiNewGameBtn.get(), bool(hooks.newWinningDeal)},
                                                      {uiRandomlevelBtn.get(), bool(hooks.newRandomDeal)},
                                                      {uiRestartBtn.get(), bool(hooks.restart)},
                                                      {uiDailyBtn.get(), bool(hooks.daily)}};
    for (const auto& [button, on] : shown)
        if (button) button->gameObject()->SetActive(on);
    // The listener hears only later changes, so the layout in force is read here, from UIControl
    // when it exists.
    SetBoxPlace(UIControl::Instance ? UIControl::Instance->currentOrientation() : Orientation::CurrentOrientation());
}

void UIGameTipBox::SetBoxPlace(int layout) {
    // Any value other than landscape counts as portrait, which keeps the index within the
    // two-entry tables.
    const int i = layout == Orientation::landscape ? 1 : 0;
    engine::GameObject* box = uiBox.get();
    if (!box) return;
    if (auto* sheet = box->parent() ? box->parent()->GetComponent<engine::RectTransform>() : nullptr)
        sheet->SetAnchoredPosition({sheet->anchoredPosition().x, kSheetHeight[i]});
    box->transform()->SetLocalPosition({0, kBoxY[i], 0});
}

void UIGameTipBox::Showborder(bool show) {
    if (auto* b = Border.get()) b->SetActive(show);
}

void UIGameTipBox::BeforeShow() {
    // An unset canRestart counts as false here, so the button is shown disabled.
    const bool enabled = hooks.canRestart && hooks.canRestart();
    if (auto* b = uiRestartBtn.get()) b->SetInteractable(enabled);
    if (auto* o = uiReplayEnabled.get()) o->SetActive(enabled);
    if (auto* o = uiReplayDisabled.get()) o->SetActive(!enabled);
}

// Leaves out the base version, which would close the menu. Show(false) runs from READY to IDLE
// within this call, so canRestart has been asked anew before the key is reported as taken.
bool UIGameTipBox::OnBackKey() {
    Show(false);
    return true;
}

void UIGameTipBox::HideMenu() {
    PlaySound(kSlideOut);
    Close(true);
}

void UIGameTipBox::OnNewGameClick() {
    UmengEvent::UmengOnEvent(UmengEvent::GAME_START_NORMAL, "Winning Deal");
    // The deal is started while the menu is still open; the close follows.
    if (hooks.newWinningDeal) hooks.newWinningDeal();
    HideMenu();
}

void UIGameTipBox::OnRandomGameClick() {
    UmengEvent::UmengOnEvent(UmengEvent::GAME_START_RANDOM, "Random Deal");
    if (hooks.newRandomDeal) hooks.newRandomDeal();
    HideMenu();
}

void UIGameTipBox::OnRestartClick() {
    // Asked again at the click, because the game may have changed since BeforeShow.
    if (hooks.canRestart && !hooks.canRestart()) return;
    if (hooks.restart) hooks.restart();
    HideMenu();
}

void UIGameTipBox::OnDailyClick() {
    // The order is the reverse of the deal buttons: the close starts first and the hook runs after
    // it. HideMenu is not used, so no slide-out sound plays.
    Close(true);
    if (hooks.daily) hooks.daily();
}

void UIGameTipBox::OnStatisticsClick() { HideMenu(); }

}  // namespace VantorGame
