/*
 * Keeps the main screen's canvases and table in step with the device's position and the window's
 * size. Awake binds the screens and runs the registered creation steps; Init must follow, since it
 * starts the device watcher and makes the first layout. Position reports come through
 * OnOrientationChange and lead to a full layout switch, while Update notices a plain size change
 * and leads to Relay. Both paths go through SetReference, which records the size just laid out and
 * so tells Update that nothing is pending.
 */
#include "presentation/UIControl.h"

#include <algorithm>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/SpriteLoader.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/storage/Resources.h"
#include "presentation/DeviceEvent.h"
#include "presentation/EffectPool.h"
#include "presentation/MessageDefine.h"
#include "presentation/Orientation.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/ThemeManager.h"

namespace VantorGame {

namespace {

constexpr float kShortSide = 720;

// A missing setting or a value outside the portrait-to-Auto range counts as Auto, so callers need
// not check for stray numbers.
int OrientationSetting() {
    const GameSetting* setting = GameSetting::Instance();
    const int o = setting ? setting->orientation : Orientation::Auto;
    return o >= Orientation::portrait && o <= Orientation::Auto ? o : Orientation::Auto;
}

}  // namespace

namespace {
// The list is built on the first call, so a library can register its step at any point of
// start-up, whatever the order of static initialisation.
std::vector<std::pair<std::string, UIControl::CreationStep>>& CreationSteps() {
    static std::vector<std::pair<std::string, UIControl::CreationStep>> steps;
    return steps;
}
}  // namespace

void UIControl::AddCreationStep(std::string name, CreationStep step) {
    // A replaced step keeps its old place in the list, so the order in which steps run does not
    // change.
    for (auto& [known, run] : CreationSteps())
        if (known == name) {  // registering twice replaces
            run = std::move(step);
            return;
        }
    CreationSteps().emplace_back(std::move(name), std::move(step));
}

void UIControl::ClearCreationSteps() { CreationSteps().clear(); }

void UIControl::Awake() {
    // Set before the creation steps run, so they can already reach the root through Instance.
    Instance = this;
    Bind();
    const ThemeManager* themes = ThemeManager::Instance();
    const Theme* theme = themes ? themes->GetCurrentTheme() : nullptr;
    // The calendar is made when it first opens and the new-game menu and the bars are set up on
    // the game's first frame, once their hooks are filled (see README.md); the other screens'
    // libraries hook in here.
    for (const auto& [name, step] : CreationSteps()) {
        spdlog::debug("fernhollow: the screen root sets up {}", name);
        if (step) step(*this);
    }
    UmengEvent::UmengOnEvent(UmengEvent::THEME_USED, std::to_string(theme ? theme->id : 1));
    // The key is the last component of the path. Files of the same name in different folders are
    // kept side by side, which is how GetSprite can tell that a name is ambiguous.
    uiSprites.clear();
    for (const std::string& path : engine::Resources::List("Textures/UI", {".svg", ".png"}))
        uiSprites.emplace(std::filesystem::path(path).filename().string(), path);
    // The effect pool fills ahead of play once its effect's template is shipped.
    if (engine::Resources::Find(std::string("Prefabs/") + EffectPool::STAR, {".json"}))
        if (EffectPool* pool = EffectPool::Instance()) pool->Init();
}

void UIControl::Update() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // A width of 0 means no layout has been made yet, so there is nothing to redo. A window that
    // returns to its laid-out size drops the wait that was running.
    if (laidWidth_ == 0 || (w == laidWidth_ && h == laidHeight_)) {
        pendingWidth_ = pendingHeight_ = 0;
        return;
    }
    const double now = engine::Time::unscaledTime();
    // Each further change restarts the wait: a size that changes at 1.0 s and again at 1.2 s is
    // laid out at 1.5 s at the earliest.
    if (w != pendingWidth_ || h != pendingHeight_) {
        pendingWidth_ = w;
        pendingHeight_ = h;
        pendingSince_ = now;
        return;
    }
    if (now - pendingSince_ >= kResizeSettle) Relay();
}

void UIControl::Relay() {
    spdlog::info("fernhollow: the screen is {}x{} now; the {} layout is laid out again", engine::Screen::width(),
                 engine::Screen::height(), Orientation::ToString(currentOrientation_));
    // The reference goes first, so both hooks work with canvases already scaled for the new size.
    SetReference(currentOrientation_ == Orientation::landscape);
    if (onSetLayout) onSetLayout();
    if (onRelayTable) onRelayTable();
}

void UIControl::OnDestroy() {
    // The delayed banner check is owned by this object and captures `this`, so it must not outlive
    // the root.
    engine::SecondsScheduler::StopAll(gameObject());
    // Another root may have taken over Instance by now; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void UIControl::Bind() {
    engine::GameObject* self = gameObject();
    if (uiRoot.empty())
        if (auto* scaler = self->GetComponent<engine::CanvasScaler>()) uiRoot.push_back(scaler);
    struct Named {
        // Points at the member itself, so the loop below can fill it; fields already set are left
        // alone.
        engine::GameObject** field;
        const char* name;
    };
    const Named screens[] = {{&uiBottom, "uiBottom"},
                             {&uiTop, "uiTop"},
                             {&uiGameTipBox, "uiGameTipBox"},
                             {&uiOption, "uiOption"},
                             {&uiStatistics, "uiStatistics"},
                             {&uiDaily, "uiDaily"},
                             {&uiGameWin, "uiGameWin"},
                             {&uiQuitWindow, "uiQuitWindow"},
                             {&uiAlert, "uiAlert"},
                             {&uiLoadingAds, "uiLoadingAds"},
                             {&uiGoalsGuide, "uiGoalsGuide"},
                             {&uIGoals, "uIGoals"},
                             {&uiEffect, "uiEffect"},
                             {&uithemes, "uithemes"},
                             {&uiMagicWandReward, "uiMagicWandReward"},
                             {&uiFetchMagicWand, "uiFetchMagicWand"}};
    for (const Named& n : screens)
        if (!*n.field) *n.field = self->FindChild(n.name);
    if (!deviceEvent) {
        deviceEvent = self->GetComponent<DeviceEvent>();
        if (!deviceEvent) deviceEvent = self->AddComponent<DeviceEvent>();
    }
}

void UIControl::Init() {
    // Awake bound the names before the creation steps ran, so this second pass picks up screens
    // added under the root since then.
    Bind();
    deviceEvent->Init([this](int d) { OnOrientationChange(d); }, false);
    const int setting = OrientationSetting();
    if (setting != Orientation::Auto) {
        ChangeOrientation(setting);
        return;
    }
    // A phone starts in portrait and follows the device from its first turn; a desktop window
    // cannot show portrait in a landscape shape without resizing itself, so automatic starts in
    // the layout of the window as it is.
    // The screen keeps that position from here on, so that a later turn of the window is a change.
    Orientation::SetScreenOrientation(Orientation::ScreenOrientation());
    // Auto matches neither layout, so this call only logs; the layout itself comes from the next
    // line.
    ChangeOrientation(Orientation::Auto);
    ChangeUILayout(Orientation::CurrentOrientation());
}

void UIControl::ChangeOrientation(int o) {
    if (o == Orientation::portrait)
        Orientation::SetScreenOrientation(Orientation::kPortrait);
    else if (o == Orientation::landscape)
        Orientation::SetScreenOrientation(Orientation::kLandscapeLeft);
    spdlog::info("fernhollow: ChangeOrientation Orientation = {}", o);
    ChangeUILayout(o);
}

void UIControl::ChangeUILayout(int o) {
    spdlog::info("fernhollow: ChangeUILayout Orientation = {}", o);
    if (o != Orientation::portrait && o != Orientation::landscape) return;
    // The reference and currentOrientation_ are both set before onSetLayout, because the table
    // reads them while laying itself out.
    SetReference(o == Orientation::landscape);
    currentOrientation_ = o;
    if (o == Orientation::portrait) {
        // Stopping the earlier timer first leaves a single check after quick switches, counted
        // from the last turn to portrait.
        engine::SecondsScheduler::StopTag("banner_recheck");
        engine::SecondsScheduler::WaitFor(
            kBannerRecheck, [this] { ShowBanner(); }, gameObject(), "banner_recheck");
    }
    if (onSetLayout) onSetLayout();
    if (o == Orientation::landscape && onBanner) onBanner(false);
    // Announced last, so listeners find the canvases and the table already in the new layout.
    Announce(o);
}

// Broadcasts the layout in force again so that listeners can rearrange for the other hand; the
// reference and the table hooks are not touched.
void UIControl::ChangeHandedLayout() {
    currentOrientation_ = Orientation::CurrentOrientation();
    Announce(currentOrientation_);
}

void UIControl::OnOrientationChange(int deviceOrientation) {
    if (isAutoPlaying && isAutoPlaying()) return;
    const int so = Orientation::DeviceOrientationToScreenOrientation(deviceOrientation);
    if (so == Orientation::kUnknown) return;
    const int current = Orientation::ScreenOrientation();
    if (OrientationSetting() == Orientation::Auto) {
        if (current == so) return;
        const bool same = Orientation::IsSameLayout(current, so);
        Orientation::SetScreenOrientation(so);
        // A turn between two positions of the same layout, such as the two landscapes, only moves
        // the screen and skips the switch.
        if (!same) ChangeUILayout(Orientation::ScreentOrientationToMyOrientation(so));
        return;
    }
    // With a fixed layout the screen still follows a turn that stays within it; a turn to the
    // other layout is ignored.
    if (Orientation::IsSameLayout(so, current)) Orientation::SetScreenOrientation(so);
}

void UIControl::SetLockOrientation(bool lock) {
    if (deviceEvent) deviceEvent->SetLocked(lock);
}

void UIControl::ShowBanner() {
    // Tested again here because the timer can fire after the screen has gone back to landscape.
    if (Orientation::CurrentOrientation() == Orientation::landscape) return;
    if (onBanner) onBanner(true);
}

void UIControl::ShowGameMenu() {
    if (!uiBottom || !uiBottom->activeInHierarchy() || !uiGameTipBox) return;
    if (auto* menu = uiGameTipBox->GetComponent<UIDialog>())
        menu->Show(true);
    else
        uiGameTipBox->SetActive(true);
}

void UIControl::AutoStartGame() {
    UmengEvent::UmengOnEvent(UmengEvent::GAME_START_NORMAL, "Winning Deal");
    if (startNewGame) startNewGame(false);
}

void UIControl::HideAndShow(const std::vector<engine::GameObject*>& list, int from, int to) {
    const int n = static_cast<int>(list.size());
    if (from < 0 || from >= n || to < 0 || to >= n || !list[from] || !list[to]) return;
    auto* source = list[from]->GetComponent<UIDialog>();
    auto* target = list[to]->GetComponent<UIDialog>();
    // The target opens only if the source was active, but the source is closed either way. An
    // entry without a UIDialog is passed over.
    if (list[from]->activeSelf() && target) target->Show(true);
    if (source) source->Close(true);
}

bool UIControl::OnEscapeKeyDown() {
    // The victory screen is asked first; if its hook returns false, the key goes on to the bars
    // and menus.
    if (uiGameWin && uiGameWin->activeInHierarchy() && onEscapeVictory && onEscapeVictory()) return true;
    return onEscapeBottom ? onEscapeBottom() : false;
}

std::shared_ptr<engine::Sprite> UIControl::GetSprite(const std::string& name) const {
    if (uiSprites.count(name) != 1) return nullptr;
    return engine::SpriteLoader::Load(uiSprites.find(name)->second);
}

engine::Vector2 UIControl::ReferenceFor(float w, float h, bool landscape) {
    const float shortSide = std::min(w, h);
    // The ratio is long side to short side whatever the window's shape, and falls back to 1 when
    // the size is zero, which avoids a division by zero.
    const float ratio = shortSide > 0 ? std::max(w, h) / shortSide : 1;
    if (!landscape) return {kShortSide, kShortSide * ratio};
    // For 1920 x 1080, 720 * 1.78 gives 1280, above the minimum, so the result is 1280 x 720. For
    // 1024 x 768 it gives only 960, so the width is raised to 1240 and the height becomes 930,
    // keeping the screen's proportions.
    const float across = std::max(kShortSide * ratio, kMinLandscapeWidth);
    return {across, across / ratio};
}

void UIControl::SetReference(bool landscape) {
    const engine::Vector2 reference = ReferenceFor(static_cast<float>(engine::Screen::width()),
                                                   static_cast<float>(engine::Screen::height()), landscape);
    for (engine::CanvasScaler* scaler : uiRoot)
        if (scaler) scaler->SetReferenceResolution(reference);
    // Recorded for switches and relays alike, so Update does not lay out the same size a second
    // time.
    laidWidth_ = engine::Screen::width();
    laidHeight_ = engine::Screen::height();
    pendingWidth_ = pendingHeight_ = 0;
}

void UIControl::Announce(int layout) { Messenger::Broadcast<int>(MessageDefine::UI_LAYOUT_CHANGED, layout); }

}  // namespace VantorGame
