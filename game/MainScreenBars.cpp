#include "game/MainScreenBars.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameControl.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIBottom.h"
#include "presentation/UIGameTipBox.h"
#include "presentation/UITop.h"
#include "sdk/bus/Messenger.h"
#include "stats/DataStatistics.h"
#include "stats/Stats.h"

namespace VantorGame {

namespace {

template <class T>
T* ComponentAt(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root->FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Runs f on the controller when there is one.
template <class F>
void OnControl(F&& f) {
    if (GameControl* ctrl = GameControl::gameControl) f(*ctrl);
}

// The controller's answer, or fallback without a controller.
template <class F, class R = std::invoke_result_t<F, GameControl&>>
R Ask(F&& f, R fallback = R()) {
    if (GameControl* ctrl = GameControl::gameControl) return f(*ctrl);
    return fallback;
}

void OnButton(engine::GameObject* root, const char* path, void (*action)(GameControl&)) {
    auto* button = ComponentAt<engine::Button>(root, path);
    if (!button) return;
    button->onClick().AddListener([action] { OnControl([action](GameControl& c) { action(c); }); });
}

}  // namespace

void MainScreenBars::Awake() { Bind(); }

void MainScreenBars::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* root = gameObject();
    uiTop = ComponentAt<UITop>(root, "uiTop");
    uiBottom = ComponentAt<UIBottom>(root, "uiBottom");
    uiGameTipBox = ComponentAt<UIGameTipBox>(root, "uiGameTipBox");
    dailyNotice = root->FindChild("uiDailyNotice");

    if (uiTop)
        uiTop->readFigures = [] {
            Stats* stats = Stats::Instance();
            return stats ? UITop::Figures{stats->score, stats->moves, stats->time()} : UITop::Figures{};
        };
    if (uiBottom) {
        UIBottom::Hooks& h = uiBottom->hooks;
        h.isAutoPlaying = [] { return Ask([](GameControl& c) { return c.autoPlaying; }); };
        h.gameInit = [] { return Ask([](GameControl& c) { return c.gameInit; }, true); };
        h.lastRoundId = [] {
            const DataStatistics* record = DataStatistics::Instance();
            return record ? record->GetLastRoundId() : -1;
        };
        h.setLevelType = [](int kind) {
            OnControl([kind](GameControl& c) { c.levelType = static_cast<GameControl::LevelType>(kind); });
        };
        h.currentLevelId = [] {
            return Ask([](GameControl& c) { return c.currentRound ? c.LevelIdText() : std::string(); });
        };
        h.showHint = [] { OnControl([](GameControl& c) { c.ShowHint(); }); };
        h.undoMove = [] { OnControl([](GameControl& c) { c.UndoMove(); }); };
    }
    if (uiGameTipBox) {
        UIGameTipBox::Hooks& h = uiGameTipBox->hooks;
        h.canRestart = [] { return Ask([](GameControl& c) { return !c.isWin && !c.gameInit; }); };
        h.newWinningDeal = [] { OnControl([](GameControl& c) { c.StartNewGame(true); }); };
        h.newRandomDeal = [] { OnControl([](GameControl& c) { c.StartRandomGame(); }); };
        h.restart = [] { OnControl([](GameControl& c) { c.RestartGame(); }); };
        // Until the daily calendar exists the button deals today's daily challenge.
        h.daily = [] { OnControl([](GameControl& c) { c.StartDailyGame(engine::Clock::Current().LocalNow()); }); };
    }

    OnButton(root, "uiDailyNotice/Panel/Play", [](GameControl& c) {
        c.fromDailyNotice = true;
        if (c.uiBars) c.uiBars->ShowDailyNotice(false);
        c.StartDailyGame(engine::Clock::Current().LocalNow());
    });
    OnButton(root, "uiDailyNotice/Panel/Later", [](GameControl& c) {
        if (c.uiBars) c.uiBars->ShowDailyNotice(false);
        c.StartNewGame(true);
    });
}

void MainScreenBars::OnDestroy() {
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), {}));
}

void MainScreenBars::Start() {
    // The controller's part on a layout change: the top bar keeps room for the side bar.
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), [this](int) {
                                    if (uiTop) uiTop->SetLayout();
                                }));
    if (uiGameTipBox) uiGameTipBox->Init();
    if (uiBottom) {
        uiBottom->Init();
        uiBottom->SetLayout();
        uiBottom->SetBottomBtnState();
    }
    if (uiTop) uiTop->SetLayout();
}

void MainScreenBars::DealinfoText(int kind) {
    if (uiBottom) uiBottom->DealinfoText(kind);
}

void MainScreenBars::ShowDailyNotice(bool show) {
    if (dailyNotice) dailyNotice->SetActive(show);
}

bool MainScreenBars::DailyNoticeShown() const { return dailyNotice && dailyNotice->activeSelf(); }

void MainScreenBars::ShowTip(bool show) {
    if (uiBottom) uiBottom->showTip(show);
    if (uiGameTipBox) uiGameTipBox->Showborder(show);
}

}  // namespace VantorGame
