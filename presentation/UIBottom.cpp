/*
 * Runs the game's button bar: it finds its objects by path in its own tree, seats the buttons for
 * the current orientation and hand, and turns clicks into dialogs or calls on hooks that the game
 * fills in. Awake binds the objects, subscribes to the message bus and connects the clicks; Init
 * and SetLayout repeat the binding, which fills empty fields only. A layout message or a show
 * leads to SetLayout, which moves the same button containers between the bottom row and a side
 * bar, then places the deal label and tools. Button states follow the start and finish messages,
 * plus a per-frame check for undo.
 */
#include "presentation/UIBottom.h"

#include <algorithm>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/MessageDefine.h"
#include "presentation/Orientation.h"
#include "presentation/UIControl.h"
#include "presentation/UIGameTipBox.h"
#include "presentation/Utils.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"

namespace VantorGame {

namespace {

// The buttons the layout moves, in the order of the seat table and of the side bar.
// Options and Daily sit at the top bar's ends in portrait and follow the five in the side bar.
enum ButtonIndex { kGoals, kTheme, kGame, kHint, kUndo, kDaily, kOptions, kAllButtons };
// Works because kDaily directly follows the five row buttons in the enum. Arrays of this size are
// indexed by those five alone, so a new row button must go before kDaily and get an entry in both
// tables below.
constexpr int kButtons = kDaily;  // the five of the portrait bar
constexpr const char* kContainerNames[kButtons] = {"Goals", "Theme", "Game", "Hint", "Undo"};
// Corner buttons stand smaller in portrait, inside the top bar's height.
constexpr float kCornerScale = 0.8f;
// Seat of each row button for a right-handed player, indexed by ButtonIndex. Seat 3 stays free
// between Game (2) and Hint (4). Bind also builds its search paths from these numbers, so they
// must match where the template holds the buttons.
constexpr int kRightSeats[kButtons] = {0, 1, 2, 4, 5};
constexpr int kSeats = 6;

// Without a settings instance the player counts as right-handed.
bool LeftHanded() {
    const GameSetting* setting = GameSetting::Instance();
    return setting && setting->leftHanded != 0;
}

// The orientation held by UIControl wins over the one asked for directly, so the bar agrees with
// the rest of the interface; the direct query serves while no UIControl exists.
int LayoutInForce() {
    return UIControl::Instance ? UIControl::Instance->currentOrientation() : Orientation::CurrentOrientation();
}

engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
    return root ? root->FindChild(path) : nullptr;
}

// Expects the clickable part to be a child called "Button" of the container. Containers() relies
// on this when it steps from a button back to its parent.
engine::Button* ButtonIn(engine::GameObject* container) {
    engine::GameObject* o = Find(container, "Button");
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

UIDialog* DialogOf(engine::GameObject* o) { return o ? o->GetComponent<UIDialog>() : nullptr; }

bool Active(const engine::Ref<UIDialog>& d) { return d.get() && d.get()->gameObject()->activeInHierarchy(); }

// The side bar's stack of shown buttons fits the bar's height: when the buttons with their usual
// gaps would overrun it, every button shrinks alike and the gaps narrow, the layout's spacing making
// up for the footprint that scaling leaves unchanged.
void FitSideBar(engine::GameObject* side, const std::vector<engine::GameObject*>& containers) {
    // Without a vertical layout group or a rectangle on the bar nothing is changed, not even the
    // scales.
    auto* group = side->GetComponent<engine::VerticalLayoutGroup>();
    auto* bar = dynamic_cast<engine::RectTransform*>(side->transform());
    if (!group || !bar) return;
    constexpr float kGap = 12, kTightGap = 6;
    float heights = 0;
    int shown = 0;
    for (engine::GameObject* c : containers)
        if (c && c->activeSelf())
            if (auto* r = dynamic_cast<engine::RectTransform*>(c->transform())) {
                heights += r->rect().height;
                ++shown;
            }
    // Height left for buttons once tight gaps are taken off, counting one above, one below and one
    // between neighbours. With a bar of 600 and seven buttons of 100, the usual gaps need 700 + 12
    // x 8 = 796, so room is 600 - 6 x 8 = 552 and the scale 552 / 700, about 0.79.
    const float room = bar->rect().height - kTightGap * static_cast<float>(shown + 1);
    // Full size when nothing is shown, which also avoids a division by zero, or when the usual
    // gaps fit. The shrink stops at one half, so a very low bar can still be overrun.
    const float scale =
        shown == 0 || heights <= 0 || heights + kGap * static_cast<float>(shown + 1) <= bar->rect().height
            ? 1.0f
            : std::max(0.5f, room / heights);
    // Hidden buttons are scaled as well, and a scale of 1 undoes an earlier shrink.
    for (engine::GameObject* c : containers)
        if (c) c->transform()->SetLocalScale({scale, scale, 1});
    // A scaled button keeps its full slot in the layout, so the spacing goes negative to pull the
    // slots together. In the example above it is 6 - 100 x 0.21, about -15, which leaves a visible
    // gap of 6 between buttons about 79 high.
    const float average = shown > 0 ? heights / static_cast<float>(shown) : 0;
    group->SetSpacing(scale < 1 ? kTightGap - average * (1 - scale) : kGap);
}

// Position and scale are set after the move because they are relative to the new parent. With the
// object or the anchor missing nothing moves, so an incomplete template leaves things where they
// were.
void Place(engine::GameObject* o, engine::GameObject* anchor, float x, float y, float scale = 1) {
    if (!o || !anchor) return;
    o->SetParent(anchor, false);
    o->transform()->SetLocalPosition({x, y, 0});
    o->transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace

// Mirrors the row for the left hand by counting from the other end: Goals goes from seat 0 to 5,
// Hint from 4 to 1, Undo from 5 to 0. The button must be one of the five row buttons, as the table
// is read without a check.
int UIBottom::SeatOf(int button, bool leftHanded) {
    const int seat = kRightSeats[button];
    return leftHanded ? kSeats - 1 - seat : seat;
}

// The result is an index into Dealinfo_text, whose order Bind fixes as Winning, Random, Daily. So
// 9999 gives 0 (Winning), 10000 to 19999 give 2 (Daily), and 20000 gives 1 (Random).
int UIBottom::DealKind(int id) {
    if (id <= 9999) return 0;
    if (id <= 19999) return 2;
    return 1;
}

// Bind comes first because Connect gives up while the seats are unbound. Every message subscribed
// to here needs its counterpart in OnDestroy.
void UIBottom::Awake() {
    Bind();
    engine::GameObject* self = gameObject();
    Messenger::AddListener(MessageDefine::START_GAME, BusListener<>(self, [this] { SetBottomBtnState(); }));
    Messenger::AddListener(MessageDefine::FINISH_GAME, BusListener<>(self, [this] { SetBottomBtnState(); }));
    // KillAnim gets the layout from the message, while SetLayout asks for the one in force itself.
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(self, [this](int layout) {
                                    KillAnim(layout);
                                    SetLayout();
                                }));
    Messenger::AddListener<std::string, std::string>(
        MessageDefine::GOAL_ANIM,
        BusListener<std::string, std::string>(self, [this](std::string a, std::string b) { PlayAnim(a, b); }));
    // The victory screen's awards reach the calendar only while the bar is shown.
    Messenger::AddListener<engine::LocalDate, bool>(
        MessageDefine::ShowDailyWinCrownAniMessage,
        BusListener<engine::LocalDate, bool>(self, [this](engine::LocalDate date, bool topScore) {
            if (gameObject()->activeInHierarchy() && hooks.dailyWinCrown) hooks.dailyWinCrown(date, topScore);
        }));
    Messenger::AddListener<int>(MessageDefine::ShowDailyWinMedalAniMessage, BusListener<int>(self, [this](int days) {
                                    if (gameObject()->activeInHierarchy() && hooks.dailyWinMedal)
                                        hooks.dailyWinMedal(days);
                                }));
    Messenger::AddListener(MessageDefine::SelfAdIconRefresh, BusListener<>(self, [this] {
                               if (gameObject()->activeInHierarchy()) ShowDevAdButton();
                           }));
    Connect();
}

// Runs its body once, and not before the seats are found; until then Init and SetLayout try again.
// The flag keeps listeners from being added twice, which would make one click act twice. Buttons
// meant to react must be bound by the time it succeeds.
void UIBottom::Connect() {
    if (connected_ || !uiButtonSeats.get()) return;
    connected_ = true;
    const std::pair<engine::Button*, void (UIBottom::*)()> handlers[] = {
        {uiGoalsBtn.get(), &UIBottom::OnGoalsClick}, {uiThemeBtn.get(), &UIBottom::OnThemeClick},
        {uiGameBtn.get(), &UIBottom::OnGameClick},   {uiHintBtn.get(), &UIBottom::OnHintClick},
        {uiUndoBtn.get(), &UIBottom::OnUndoClick},   {uiOptionBtn.get(), &UIBottom::OnOptionClick},
        {uiRankBtn.get(), &UIBottom::OnRankBtnClick}};
    for (const auto& [button, handler] : handlers)
        if (button && handler) button->onClick().AddListener([this, h = handler] { (this->*h)(); });
    // A tap on the background flips the menu toggle instead of calling ToggleMenu, so the toggle's
    // own state and the position of the tools stay in step.
    if (auto* b = uiBackGroundGo.get())
        b->onClick().AddListener([this] {
            if (auto* t = uiUpDownBtn.get()) t->SetIsOn(!t->isOn());
        });
    if (auto* t = uiUpDownBtn.get()) t->onValueChanged().AddListener([this](bool on) { ToggleMenu(on); });
    // The child order of the seats object defines the seat numbers that SeatOf returns.
    buttonSeats.clear();
    if (engine::GameObject* seats = uiButtonSeats.get())
        for (size_t i = 0; i < seats->childCount(); ++i) buttonSeats.push_back(seats->child(i));
}

void UIBottom::OnDestroy() {
    // Removal passes the owner object with an empty function, since the lambdas from Awake are not
    // kept. Message and argument types must be the same as in the registration.
    const BusListener<> none(gameObject(), {});
    Messenger::RemoveListener(MessageDefine::START_GAME, none);
    Messenger::RemoveListener(MessageDefine::FINISH_GAME, none);
    Messenger::RemoveListener(MessageDefine::SelfAdIconRefresh, none);
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), {}));
    Messenger::RemoveListener<std::string, std::string>(MessageDefine::GOAL_ANIM,
                                                        BusListener<std::string, std::string>(gameObject(), {}));
    Messenger::RemoveListener<engine::LocalDate, bool>(MessageDefine::ShowDailyWinCrownAniMessage,
                                                       BusListener<engine::LocalDate, bool>(gameObject(), {}));
    Messenger::RemoveListener<int>(MessageDefine::ShowDailyWinMedalAniMessage, BusListener<int>(gameObject(), {}));
    UIDialog::OnDestroy();
}

// Fills a field only while it is empty, so references set elsewhere win and repeated calls are
// harmless. The check matters after the first layout: the buttons may have left the seats their
// paths describe, and a fresh search would miss them.
void UIBottom::Bind() {
    engine::GameObject* root = gameObject();
    auto obj = [root](engine::Ref<engine::GameObject>& field, const char* path) {
        if (!field.get()) field = engine::Ref<engine::GameObject>(Find(root, path));
    };
    obj(uiBottomBar, "BottomBar");
    obj(uiButtonSeats, "BottomBar/Seats");
    obj(uiSidebarLeft, "SideLeft/Bar");
    obj(uiSidebarRight, "SideRight/Bar");
    obj(tip, "BottomBar/Seats/Seat2/Game/Button/Tip");
    obj(uiDailyTipGo, "DailyTip");
    obj(GoalsTip, "GoalsTip");
    obj(Dealinfo, "Dealinfo");
    obj(dealinfoParent_v, "Anchors/DealRightV");
    obj(dealLeftHand_v, "Anchors/DealLeftV");
    obj(dealinfoParent_h, "Anchors/DealRightH");
    obj(dealLeftHand_h, "Anchors/DealLeftH");
    obj(magicStickRightHand_v, "Anchors/ToolRightV");
    obj(magicStickLeftHand_v, "Anchors/ToolLeftV");
    obj(magicStickRightHand_h, "Anchors/ToolRightH");
    obj(magicStickLeftHand_h, "Anchors/ToolLeftH");
    obj(cornerRight_v, "Anchors/CornerRightV");
    obj(cornerLeft_v, "Anchors/CornerLeftV");
    obj(uiAdsIcon, "AdsIcon");
    // The widget that is shown or hidden and the object handed to the game for its promotion icon
    // are the same one.
    obj(uiDevAdGo, "AdsIcon/Icon");
    obj(uiAdIconNewGame, "AdsIcon/Icon");
    if (!uiOptionBtn.get()) uiOptionBtn = engine::Ref<engine::Button>(ButtonIn(Find(root, "Corners/Options")));
    if (!uiRankBtn.get()) uiRankBtn = engine::Ref<engine::Button>(ButtonIn(Find(root, "Corners/Daily")));
    // Adds three entries even when an object is not found, so that the positions keep matching the
    // kinds of DealKind.
    if (Dealinfo_text.empty())
        for (const char* name : {"Winning", "Random", "Daily"}) Dealinfo_text.emplace_back(Find(Dealinfo.get(), name));
    engine::Ref<engine::Button>* buttons[kButtons] = {&uiGoalsBtn, &uiThemeBtn, &uiGameBtn, &uiHintBtn, &uiUndoBtn};
    // The path combines the right-hand seat with the container name: Hint, index 3 and seat 4, is
    // searched at BottomBar/Seats/Seat4/Hint.
    for (int i = 0; i < kButtons; ++i) {
        if (buttons[i]->get()) continue;
        engine::GameObject* container =
            Find(root, "BottomBar/Seats/Seat" + std::to_string(kRightSeats[i]) + "/" + kContainerNames[i]);
        *buttons[i] = engine::Ref<engine::Button>(ButtonIn(container));
    }
    // The goal-reward tip and the goals' attention clips ride on the goals button when the bar's
    // template puts them there, so they follow it into either bar.
    if (!GoalsTip.get() && uiGoalsBtn.get())
        GoalsTip = engine::Ref<engine::GameObject>(Find(uiGoalsBtn.get()->gameObject(), "GoalsTip"));
    // The two looks are searched below the button, not from the root, so they are found in
    // whichever bar the button stands.
    if (!uiHintBtnEnabled.get() && uiHintBtn.get()) {
        engine::GameObject* b = uiHintBtn.get()->gameObject();
        uiHintBtnEnabled = engine::Ref<engine::GameObject>(Find(b, "Enabled"));
        uiHintBtnDisabled = engine::Ref<engine::GameObject>(Find(b, "Disabled"));
    }
    if (!uiUndoBtnEnabled.get() && uiUndoBtn.get()) {
        engine::GameObject* b = uiUndoBtn.get()->gameObject();
        uiUndoBtnEnabled = engine::Ref<engine::GameObject>(Find(b, "Enabled"));
        uiUndoBtnDisabled = engine::Ref<engine::GameObject>(Find(b, "Disabled"));
    }
}

// Adopts screens that UIControl already holds, leaving filled fields alone. It is called again
// before a screen is opened, so one that appeared after Init is used instead of making a second.
void UIBottom::BindScreens() {
    const UIControl* root = UIControl::Instance;
    if (!root) return;
    auto screen = [](engine::Ref<UIDialog>& field, engine::GameObject* o) {
        if (!field.get()) field = engine::Ref<UIDialog>(DialogOf(o));
    };
    screen(uiOption, root->uiOption);
    screen(uiGoals, root->uIGoals);
    screen(uiStatistics, root->uiStatistics);
    screen(uiDaily, root->uiDaily);
    screen(UItheme, root->uithemes);
    if (!uiGameTipBox.get() && root->uiGameTipBox)
        uiGameTipBox = engine::Ref<UIGameTipBox>(root->uiGameTipBox->GetComponent<UIGameTipBox>());
}

// Gives the containers in ButtonIndex order, with a nullptr for an unbound button so that the
// indices still fit. Going through the button finds the container wherever the last layout put it.
std::vector<engine::GameObject*> UIBottom::Containers() const {
    const engine::Ref<engine::Button>* buttons[kAllButtons] = {&uiGoalsBtn, &uiThemeBtn, &uiGameBtn,  &uiHintBtn,
                                                               &uiUndoBtn,  &uiRankBtn,  &uiOptionBtn};
    std::vector<engine::GameObject*> out;
    for (const auto* b : buttons) out.push_back(b->get() ? b->get()->gameObject()->parent() : nullptr);
    return out;
}

// A button is offered if its screen exists or can be made on demand. The game menu has no maker
// and must exist already; Hint and Undo need no screen and always pass.
bool UIBottom::ScreenExists(int button) const {
    switch (button) {
        case kGoals: return uiGoals.get() || makers.goals;
        case kTheme: return UItheme.get() || makers.theme;
        case kGame: return uiGameTipBox.get() != nullptr;
        case kDaily: return uiDaily.get() || hooks.openDaily;
        case kOptions: return uiOption.get() || makers.option;
        default: return true;
    }
}

// Called once, after the hooks and makers are set: it reads them here, and every call adds another
// statistics listener.
void UIBottom::Init() {
    Bind();
    Connect();
    BindScreens();
    if (auto* t = uiGameTipBox.get()) {
        if (auto* stats = t->uiStatsBtn.get()) {
            stats->gameObject()->SetActive(uiStatistics.get() || makers.statistics);
            stats->onClick().AddListener([this] { OnStatisticsClick(); });
        }
    }
    if (auto* g = GoalsTip.get()) g->SetActive(false);
    const int id = hooks.lastRoundId ? hooks.lastRoundId() : -1;
    // With no last round, which is also the case when the hook is unset, the deal label stays as
    // it is and the promotion check is not started.
    if (id == -1) return;
    const int kind = DealKind(id);
    if (hooks.setLevelType) hooks.setLevelType(kind);
    lastId = id;
    DealinfoText(kind);
    spdlog::info("selfAd OnCheckSelfAd begin");
    CheckSelfAd(0);
}

// Polls with a chain of waits: the first check comes after one full interval, and each failure
// schedules the next with a higher count. It ends on success or after kSelfAdChecks checks. The
// waits are handed this object as owner because the lambda uses it.
void UIBottom::CheckSelfAd(int count) {
    Utils::WaitFor(
        static_cast<float>(kSelfAdCheckSeconds),
        [this, count] {
            selfAdInit = hooks.selfAdMayShow && hooks.selfAdMayShow();
            spdlog::info("selfAd OnCheckSelfAd {}", count);
            if (selfAdInit || count + 1 >= kSelfAdChecks) {
                if (selfAdInit) {
                    spdlog::info("selfAd OnCheckSelfAd success {}", count + 1);
                    ShowDevAdButton();
                }
                return;
            }
            CheckSelfAd(count + 1);
        },
        gameObject());
}

// An index outside the list is ignored and the label keeps its last text. Otherwise all texts are
// hidden first so that a single one shows.
void UIBottom::DealinfoText(int index) {
    if (index < 0 || index >= static_cast<int>(Dealinfo_text.size())) return;
    if (auto* d = Dealinfo.get()) d->SetActive(true);
    for (auto& t : Dealinfo_text)
        if (t.get()) t.get()->SetActive(false);
    if (auto* t = Dealinfo_text[index].get()) t->SetActive(true);
}

// Can be called at any time and from either layout, as it sets up everything from the current
// orientation, hand and available screens.
void UIBottom::SetLayout() {
    Bind();
    Connect();
    BindScreens();
    // The portrait branch hides seats that hold no visible button, and a change of hand moves
    // those seats, so all are shown before being judged again.
    for (engine::GameObject* seat : buttonSeats) seat->SetActive(true);
    const int layout = LayoutInForce();
    const bool left = LeftHanded();
    spdlog::info("fernhollow: UIBottom SetLayout Orientation = {}", layout);
    const std::vector<engine::GameObject*> containers = Containers();
    // Must come before the placing: FitSideBar counts the active containers, and each portrait
    // seat copies the state of its container.
    for (int i = 0; i < kAllButtons; ++i)
        if (containers[i]) containers[i]->SetActive(ScreenExists(i));
    engine::GameObject* leftBar = uiSidebarLeft.get();
    engine::GameObject* rightBar = uiSidebarRight.get();
    if (layout == Orientation::landscape) {
        if (auto* bar = uiBottomBar.get()) bar->SetActive(false);
        Messenger::Broadcast(MessageDefine::LANDSCAPE_SWITCH_HAND);
        // The bound object is the inner bar; its parent is the whole side, and that is what gets
        // shown or hidden.
        if (leftBar && leftBar->parent()) leftBar->parent()->SetActive(left);
        if (rightBar && rightBar->parent()) rightBar->parent()->SetActive(!left);
        if (engine::GameObject* side = left ? leftBar : rightBar) {
            for (engine::GameObject* c : containers)
                if (c) c->SetParent(side, false);
            FitSideBar(side, containers);
        }
    } else {
        if (leftBar && leftBar->parent()) leftBar->parent()->SetActive(false);
        if (rightBar && rightBar->parent()) rightBar->parent()->SetActive(false);
        if (auto* bar = uiBottomBar.get()) bar->SetActive(true);
        // The row is filled only with exactly six seats, because SeatOf can return any index from
        // 0 to 5.
        if (static_cast<int>(buttonSeats.size()) == kSeats) {
            for (int i = 0; i < kButtons; ++i) {
                if (!containers[i]) continue;
                engine::GameObject* seat = buttonSeats[SeatOf(i, left)];
                containers[i]->SetParent(seat, false);
                // Clears the shrink that FitSideBar may have left from landscape before the
                // rectangle is reset in the seat.
                containers[i]->transform()->SetLocalScale({1, 1, 1});
                Utils::ResetRect(containers[i], false);
                // A seat whose button is hidden is hidden too: the row spreads the others.
                seat->SetActive(containers[i]->activeSelf());
            }
            // Five buttons on six seats leave one over: seat 3 for the right hand, its mirror 2
            // for the left. Hiding it lets the row close up.
            buttonSeats[EmptySeat(left)]->SetActive(false);
        }
        // Options on the hand's end of the top bar, the calendar across.
        Place(containers[kOptions], (left ? cornerLeft_v : cornerRight_v).get(), 0, 0, kCornerScale);
        Place(containers[kDaily], (left ? cornerRight_v : cornerLeft_v).get(), 0, 0, kCornerScale);
    }
    SetLayoutTools();
}

// Places the deal label and the wand at the anchors for the hand and orientation, and the
// promotion icon in portrait only, at the anchor opposite the wand. The wand and icon offsets are
// the resting positions ToggleMenu returns to, so both places must change together.
void UIBottom::SetLayoutTools() {
    const bool landscape = LayoutInForce() == Orientation::landscape;
    const bool left = LeftHanded();
    engine::GameObject* label = Dealinfo.get();
    engine::GameObject* wand = magicStic.get();
    if (landscape) {
        Place(label, (left ? dealLeftHand_h : dealinfoParent_h).get(), 130, -3);
        Place(wand, (left ? magicStickLeftHand_h : magicStickRightHand_h).get(), left ? 55 : -55, 10);
    } else {
        Place(label, (left ? dealLeftHand_v : dealinfoParent_v).get(), 130, 35);
        Place(wand, (left ? magicStickLeftHand_v : magicStickRightHand_v).get(), left ? 55 : -55, 55);
        // Above the deal label, which starts beside the same corner.
        Place(uiAdsIcon.get(), (left ? magicStickRightHand_v : magicStickLeftHand_v).get(), left ? -55 : 55, 110);
    }
}

// Slides the tools away when the menu opens and back when it closes. For a right-handed player in
// portrait the wand goes from x -55 to 150 and back, mirrored for the left hand; in landscape it
// moves vertically between 10 and -355. Changes during the bar's own animation or while it is
// hidden are ignored.
void UIBottom::ToggleMenu(bool on) {
    if (isMenuAnimPlaying || !gameObject()->activeInHierarchy()) return;
    const bool landscape = LayoutInForce() == Orientation::landscape;
    const bool left = LeftHanded();
    engine::Transform* wand = magicStic.get() ? magicStic.get()->transform() : nullptr;
    engine::Transform* icon = uiAdsIcon.get() ? uiAdsIcon.get()->transform() : nullptr;
    engine::Transform* label = Dealinfo.get() ? Dealinfo.get()->transform() : nullptr;
    if (on) {
        if (!landscape) {
            if (wand) engine::Tween::LocalMoveX(wand, left ? -150 : 150, 0.1);
            if (icon) engine::Tween::LocalMoveX(icon, left ? 150 : -150, 0.1);
        } else if (wand) {
            engine::Tween::LocalMoveY(wand, -355, 0.5);
        }
        if (label) engine::Tween::LocalMoveX(label, left ? 630 : -630, 0.5);
    } else {
        if (!landscape) {
            if (wand) engine::Tween::LocalMoveX(wand, left ? 55 : -55, 0.3);
            if (icon) engine::Tween::LocalMoveX(icon, left ? -55 : 55, 0.3);
        } else if (wand) {
            engine::Tween::LocalMoveY(wand, 10, 0.3);
        }
        if (label) engine::Tween::LocalMoveX(label, landscape ? 110 : 130, 0.3);
    }
}

// The flag is raised before the delay, so the toggle moves no tools during the wait either, and is
// lowered only after the toggle has been set. The base class is named because this class has its
// own PlayAnim with two arguments, which hides the inherited one.
void UIBottom::PlayBottomShowAnim(float delay) {
    isMenuAnimPlaying = true;
    Utils::WaitFor(
        delay,
        [this] {
            UIDialog::PlayAnim(OPEN_ANIM_NAME);
            // The flip comes from the animation, not from the player: ToggleMenu ignores it.
            if (auto* t = uiUpDownBtn.get()) t->SetIsOn(true);
            isMenuAnimPlaying = false;
        },
        gameObject());
}

// Counterpart of PlayBottomShowAnim, with the same order of flag, animation and toggle.
void UIBottom::PlayBottomHideAnim(float delay) {
    isMenuAnimPlaying = true;
    Utils::WaitFor(
        delay,
        [this] {
            UIDialog::PlayAnim(CLOSE_ANIM_NAME);
            // The flip comes from the animation, not from the player: ToggleMenu ignores it.
            if (auto* t = uiUpDownBtn.get()) t->SetIsOn(false);
            isMenuAnimPlaying = false;
        },
        gameObject());
}

void UIBottom::SetBottomBtnState() {
    // The hook returning true means no game is under way, and an unset hook counts the same. A
    // missing canUndo hook, by contrast, allows undo during a game.
    const bool noGame = !hooks.gameInit || hooks.gameInit();
    undoShown_ = !noGame && (!hooks.canUndo || hooks.canUndo());
    if (auto* o = uiHintBtnDisabled.get()) o->SetActive(noGame);
    if (auto* o = uiHintBtnEnabled.get()) o->SetActive(!noGame);
    if (auto* o = uiUndoBtnDisabled.get()) o->SetActive(!undoShown_);
    if (auto* o = uiUndoBtnEnabled.get()) o->SetActive(undoShown_);
}

void UIBottom::LateUpdate() {
    // The undo state can change with any move and has no message here, so it is compared with the
    // last one shown and the buttons are touched only on a difference. Without a game the start
    // and finish messages do this work.
    if (hooks.canUndo && hooks.gameInit && !hooks.gameInit() && hooks.canUndo() != undoShown_) SetBottomBtnState();
    UIDialog::LateUpdate();
}

void UIBottom::AfterShow() {
    SetLayout();
    SetBottomBtnState();
}

// Prefers an animator on the goals button, which travels with it between bars, and falls back to
// the dialog's own.
engine::Animator* UIBottom::GoalsAnimator() const {
    if (engine::Button* goals = uiGoalsBtn.get())
        if (auto* a = goals->gameObject()->GetComponent<engine::Animator>()) return a;
    return anim();
}

// In landscape no clip is played: the tip is simply shown, and an off request leaves it alone. In
// portrait the off trigger is sent only while the goals button is shaking, so no trigger is set
// that the current state was not meant to take.
void UIBottom::PlayAnim(const std::string& name, const std::string& second) {
    if (LayoutInForce() == Orientation::landscape) {
        if (name != MessageDefine::GOAL_TIP_OFF)
            if (auto* g = GoalsTip.get()) g->SetActive(true);
        return;
    }
    engine::Animator* animator = GoalsAnimator();
    if (!animator) return;
    if (name == MessageDefine::GOAL_TIP_OFF) {
        if (!animator->GetCurrentStateInfo(0).IsName("GoalsShake")) return;
        animator->SetTrigger(name);
        animator->SetTrigger(second);
        return;
    }
    animator->SetTrigger(second);
    animator->SetTrigger(name);
}

// Carries a waiting goal notice across a change of layout; without one it does nothing. Landscape
// ends the clip and shows the fixed tip, portrait hides the tip and starts the clip again.
void UIBottom::KillAnim(int layout) {
    if (!hooks.goalWaiting || !hooks.goalWaiting()) return;
    engine::Animator* animator = GoalsAnimator();
    if (layout == Orientation::landscape) {
        if (animator) {
            animator->SetTrigger(MessageDefine::GOAL_TIP_OFF);
            animator->SetTrigger(MessageDefine::GOAL_IDLE);
        }
        if (auto* g = GoalsTip.get()) g->SetActive(true);
        return;
    }
    if (auto* g = GoalsTip.get()) g->SetActive(false);
    // Restarts the clip 0.2 seconds later, and looks the animator up again then, since the button
    // may have changed in the meantime.
    Utils::WaitFor(
        0.2f,
        [this] {
            if (engine::Animator* a = GoalsAnimator()) {
                a->SetTrigger(MessageDefine::GOAL_TIP_ON);
                a->SetTrigger(MessageDefine::GOAL_COMPLETE);
            }
        },
        gameObject());
}

void UIBottom::ShowDialog(UIDialog* dialog) {
    if (!dialog || (hooks.isAutoPlaying && hooks.isAutoPlaying())) return;
    dialog->Show(true);
}

// Searches in order: the field, the screens held by UIControl, then the maker. What is made is
// stored in the caller's field, so it is reused until the dialog is destroyed. The result can
// still be nullptr.
UIDialog* UIBottom::Screen(engine::Ref<UIDialog>& field, const std::function<UIDialog*()>& make) {
    BindScreens();
    if (!field.get() && make) field = engine::Ref<UIDialog>(make());
    return field.get();
}

void UIBottom::Open(engine::Ref<UIDialog>& field, const std::function<UIDialog*()>& make) {
    // Nothing is made while the game finishes itself: it would not be shown.
    if (hooks.isAutoPlaying && hooks.isAutoPlaying()) return;
    ShowDialog(Screen(field, make));
}

void UIBottom::OnGoalsClick() { Open(uiGoals, makers.goals); }

void UIBottom::OnThemeClick() { Open(UItheme, makers.theme); }

void UIBottom::OnOptionClick() { Open(uiOption, makers.option); }

// The game's own way of opening the calendar takes precedence; the bound dialog is the fallback,
// and ShowDialog accepts a missing one.
void UIBottom::OnRankBtnClick() {
    if (hooks.isAutoPlaying && hooks.isAutoPlaying()) return;
    if (hooks.openDaily)
        hooks.openDaily();
    else
        ShowDialog(uiDaily.get());
}

void UIBottom::OnGameClick() {
    if (hooks.isAutoPlaying && hooks.isAutoPlaying()) return;
    BindScreens();
    UIGameTipBox* menu = uiGameTipBox.get();
    if (!menu) return;
    // The button works as a switch: a second click closes the open menu and returns before the
    // slide-in sound.
    if (menu->GetDialogActiveSelf()) {
        menu->Close(true);
        return;
    }
    if (AudioSourcePool* pool = AudioSourcePool::Instance()) pool->PlaySound(UIGameTipBox::kSlideIn);
    menu->Show(true);
}

// The usage event needs a level id and is skipped without one, but the hint itself is still
// requested.
void UIBottom::OnHintClick() {
    const std::string id = hooks.currentLevelId ? hooks.currentLevelId() : std::string();
    if (!id.empty()) UmengEvent::UmengOnEvent(UmengEvent::HINT_USED, id);
    if (hooks.showHint) hooks.showHint();
}

void UIBottom::OnUndoClick() {
    const std::string id = hooks.currentLevelId ? hooks.currentLevelId() : std::string();
    if (!id.empty()) UmengEvent::UmengOnEvent(UmengEvent::UNDO_USED, id);
    // Undo is also reported as one unit of a used resource, whether or not a level id is known.
    if (GAEvent* events = GAEvent::Instance()) events->SendUserResources(GAEvent::RS_UNDO, 1);
    if (hooks.undoMove) hooks.undoMove();
}

void UIBottom::OnStatisticsClick() {
    UmengEvent::UmengOnEvent(UmengEvent::STATS_OPEN);
    Open(uiStatistics, makers.statistics);
}

void UIBottom::ShowDevAdButton() {
    // Hidden first, so that every early return below leaves the widget hidden. Portrait is
    // required because SetLayoutTools gives the icon a place there only.
    if (auto* icon = uiDevAdGo.get()) icon->SetActive(false);
    selfAdInit = hooks.selfAdMayShow && hooks.selfAdMayShow();
    spdlog::info("selfAd ShowDevAdButton");
    if (!selfAdInit || LayoutInForce() != Orientation::portrait) return;
    // The game puts a promotion icon on the widget; without one the widget stays hidden.
    if (hooks.showSelfAdIcon && hooks.showSelfAdIcon(uiAdIconNewGame.get()))
        if (auto* icon = uiDevAdGo.get()) icon->SetActive(true);
}

void UIBottom::OnDevAdBtn() {
    if (hooks.onDevAdClick) hooks.onDevAdClick();
}

// The game menu is closed here and takes precedence. For the other listed screens true is returned
// without closing anything, so this reports that one of them is open.
bool UIBottom::OnEscapeKeyDown() {
    if (UIGameTipBox* menu = uiGameTipBox.get(); menu && menu->gameObject()->activeInHierarchy()) {
        menu->Show(false);
        return true;
    }
    BindScreens();
    return Active(uiOption) || Active(uiDaily) || Active(uiStatistics) || Active(UItheme);
}

void UIBottom::showTip(bool show) {
    if (auto* t = tip.get()) t->SetActive(show);
}

void UIBottom::ShowDailyTips(bool show) {
    if (auto* t = uiDailyTipGo.get()) t->SetActive(show);
}

}  // namespace VantorGame
