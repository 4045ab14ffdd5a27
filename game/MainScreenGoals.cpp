/*
 * Builds the goals screen, the wand with its dialogs, and the medal badge, and fills their hooks
 * with calls to the controller and the screen root. Bind makes the wand's overlay, its button and
 * the badge at once; the other screens are made by the stored lambdas when they are first opened.
 * Those lambdas keep the raw canvas pointer, so the canvas must outlive whatever holds them. The
 * controller is looked up again at each call, so without one a hook does nothing or answers false
 * or an empty text.
 */
#include "game/MainScreenGoals.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/ScreenTemplate.h"
#include "game/GameControl.h"
#include "game/KitRewardedVideo.h"
#include "game/MainScreenBars.h"
#include "goals/MissionManager.h"
#include "goals/TopLevel.h"
#include "goals/UIFetchMagicWand.h"
#include "goals/UIGoals.h"
#include "goals/UIGoalsGuide.h"
#include "goals/UIMagicWand.h"
#include "goals/UIMagicWandButton.h"
#include "goals/UIMagicWandReward.h"
#include "presentation/UIAlert.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "presentation/UITop.h"

namespace VantorGame {

namespace {

GameControl* Ctrl() { return GameControl::gameControl(); }

// Showing goes through the root's own ShowBanner, while hiding calls its onBanner hook directly
// with false. Without a root, or without that hook when hiding, nothing happens.
void Banner(bool show) {
    UIControl* root = UIControl::Instance;
    if (!root) return;
    if (show)
        root->ShowBanner();
    else if (root->onBanner)
        root->onBanner(false);
}

UIDialog* MakeGoals(engine::GameObject* canvas) {
    UIGoals* goals = MainScreenBars::MakeScreen<UIGoals>(canvas, &UIControl::uIGoals, "uIGoals");
    // openGuide is the last hook set below, so a filled one marks a screen that is already bound
    // and can be returned as it is.
    if (!goals || goals->hooks.openGuide) return goals;
    UIGoals::Hooks& h = goals->hooks;
    h.openCalendar = [] { MainScreenBars::OpenDaily(); };
    h.startNewGame = [] {
        if (GameControl* c = Ctrl()) c->StartNewGame(true);
    };
    h.isDailyGame = [] { return Ctrl() && Ctrl()->state().gameType == GameControl::GameType::daily; };
    h.showBanner = [] { Banner(true); };
    h.hideBanner = [] { Banner(false); };
    h.openGuide = [canvas] { MainScreenGoals::OpenGuide(canvas); };
    return goals;
}

void OpenReward(engine::GameObject* canvas) {
    if (auto* reward =
            MainScreenBars::MakeScreen<UIMagicWandReward>(canvas, &UIControl::uiMagicWandReward, "uiMagicWandReward"))
        reward->Show(true);
}

void OpenFetch(engine::GameObject* canvas) {
    UIFetchMagicWand* fetch =
        MainScreenBars::MakeScreen<UIFetchMagicWand>(canvas, &UIControl::uiFetchMagicWand, "uiFetchMagicWand");
    if (!fetch) return;
    // The hooks are filled on the first opening only: MakeScreen hands back the dialog it made
    // before, and a filled openReward shows that it is bound.
    if (!fetch->hooks.openReward) {
        fetch->hooks.openReward = [canvas] { OpenReward(canvas); };
        fetch->hooks.alert = [canvas](const std::string& key) {
            if (auto* alert = MainScreenBars::MakeScreen<UIAlert>(canvas, &UIControl::uiAlert, "uiAlert")) {
                alert->Init(key, nullptr);
                alert->Show(true);
            }
        };
    }
    fetch->Show(true);
}

// Instantiates the template directly instead of through MakeScreen, so each call lays a new
// overlay on the canvas. An object without the UIMagicWand component is destroyed again, and the
// nullptr result makes Bind leave out the wand button.
UIMagicWand* MakeWand(engine::GameObject* canvas) {
    engine::GameObject* made = engine::ScreenTemplate::Instantiate("Prefabs/UIMagicWand", canvas);
    UIMagicWand* wand = made ? made->GetComponent<UIMagicWand>() : nullptr;
    if (!wand) {
        spdlog::error(
            "fernhollow: the magic wand's overlay Prefabs/UIMagicWand cannot be made; the wand is not offered");
        if (made) engine::GameObject::Destroy(made);
        return nullptr;
    }
    made->SetName("uiMagicWand");
    UIMagicWand::Hooks& h = wand->hooks;
    h.autoCompleting = [] { return Ctrl() && Ctrl()->autoPlaying(); };
    // No save is made while gameInit() holds or once the game is won.
    h.saveGame = [] {
        if (GameControl* c = Ctrl(); c && !c->gameInit() && !c->isWin()) c->SaveHistory();
    };
    // The completion point is looked at only when the move has not won the game, the same order as
    // in MovePlayer::Play.
    h.afterMove = [] {
        if (GameControl* c = Ctrl(); c && !c->CheckGameWin()) c->CheckGamePoint();
    };
    // LevelIdText is asked only while a round exists; an empty text stands for no round.
    h.roundId = [] { return Ctrl() && Ctrl()->state().currentRound ? Ctrl()->LevelIdText() : std::string(); };
    return wand;
}

}  // namespace

void MainScreenGoals::OpenGuide(engine::GameObject* canvas) {
    auto* guide = MainScreenBars::MakeScreen<UIGoalsGuide>(canvas, &UIControl::uiGoalsGuide, "uiGoalsGuide");
    if (!guide) return;
    // Over the goals screen its panel steps aside: the panels are translucent.
    const UIControl* root = UIControl::Instance;
    engine::GameObject* goals = root ? root->uIGoals : nullptr;
    // A goals screen that was made but is closed does not count here, so the guide then opens in
    // the plain way.
    if (goals && goals->activeInHierarchy())
        guide->ShowOver(goals->FindChild("Panel"));
    else
        guide->Show(true);
}

void MainScreenGoals::Bind(engine::GameObject* canvas, UIBottom* bottom, UITop* top) {
    if (MissionManager* goals = MissionManager::Instance()) goals->Init();
    if (canvas && !canvas->GetComponent<KitRewardedVideo>()) canvas->AddComponent<KitRewardedVideo>();
    // The wand has to come before the bottom bar's part, because the button made there is given
    // this pointer.
    UIMagicWand* wand = MakeWand(canvas);
    if (bottom) {
        bottom->makers.goals = [canvas]() -> UIDialog* { return MakeGoals(canvas); };
        // True when at least one held goal is completed and not yet closing. One that is completed
        // and closing beside two unfinished ones gives false.
        bottom->hooks.goalWaiting = [] {
            MissionManager* goals = MissionManager::Instance();
            if (!goals) return false;
            const auto& held = goals->userMissions();
            return std::any_of(held.begin(), held.end(),
                               [](const MissionSetting& m) { return m.isCompleted && !m.isClosing; });
        };
        engine::GameObject* made =
            wand ? engine::ScreenTemplate::Instantiate("Prefabs/UIMagicWandButton", bottom->gameObject()) : nullptr;
        if (auto* button = made ? made->GetComponent<UIMagicWandButton>() : nullptr) {
            made->SetName("uiMagicWandButton");
            button->wand = wand;
            button->openFetch = [canvas] { OpenFetch(canvas); };
            // The bar receives the button only after its wand and openFetch are set, so it never
            // holds one that is half connected.
            bottom->magicStic = engine::Ref<engine::GameObject>(made);
        }
    }
    if (top) {
        engine::GameObject* made = engine::ScreenTemplate::Instantiate("Prefabs/TopLevel", top->gameObject());
        if (auto* badge = made ? made->GetComponent<TopLevel>() : nullptr) {
            made->SetName("uiTopLevel");
            badge->openGuide = [canvas] { MainScreenGoals::OpenGuide(canvas); };
        }
    }
}

}  // namespace VantorGame
