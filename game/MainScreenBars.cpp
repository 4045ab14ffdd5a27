/*
 * Connects the main screen's bars, tip box and daily notice to the game. Bind, run from Awake,
 * finds the parts by path and fills their hooks with small functions that look up the controller
 * or service at the moment of the call, so the parts need no pointer to it and still answer when
 * it is absent. Start then initialises and lays out the parts and registers for layout changes and
 * the back key, and OnDestroy takes these registrations back. A part missing from the template is
 * skipped.
 */
#include "game/MainScreenBars.h"

#include <spdlog/spdlog.h>

#include "daily/NtpClient.h"
#include "daily/UIDaily.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/GameControl.h"
#include "game/MainScreenGoals.h"
#include "game/UIAdIconNewGame.h"
#include "game/UIOption.h"
#include "game/UITheme.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "presentation/UIGameTipBox.h"
#include "presentation/UITop.h"
#include "presentation/Utils.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/bus/Messenger.h"
#include "sdk/promo/SelfAd.h"
#include "settings/UIConstantString.h"
#include "stats/DataStatistics.h"
#include "stats/Stats.h"
#include "stats/UIStatistics.h"
#include "table/MoveHistory.h"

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
    if (GameControl* ctrl = GameControl::gameControl()) f(*ctrl);
}

// The controller's answer, or fallback without a controller.
template <class F, class R = std::invoke_result_t<F, GameControl&>>
R Ask(F&& f, R fallback = R()) {
    // The fallback matters where a default value would mislead: gameInit falls back to true, so
    // that without a controller the bar sees a table with nothing dealt.
    if (GameControl* ctrl = GameControl::gameControl()) return f(*ctrl);
    return fallback;
}

// The action is a plain function pointer, so the listener stored in the button carries no
// reference to Bind's locals.
void OnButton(engine::GameObject* root, const char* path, void (*action)(GameControl&)) {
    auto* button = ComponentAt<engine::Button>(root, path);
    if (!button) return;
    button->onClick().AddListener([action] { OnControl([action](GameControl& c) { action(c); }); });
}

}  // namespace

void MainScreenBars::Awake() { Bind(); }

void MainScreenBars::Bind() {
    // Binding twice would add the notice buttons' listeners again, and one click would then start
    // two games.
    if (bound_) return;
    bound_ = true;
    engine::GameObject* root = gameObject();
    uiTop = ComponentAt<UITop>(root, "uiTop");
    uiBottom = ComponentAt<UIBottom>(root, "uiBottom");
    uiGameTipBox = ComponentAt<UIGameTipBox>(root, "uiGameTipBox");
    dailyNotice = root->FindChild("uiDailyNotice");

    // Read anew at each call; without Stats the bar gets default figures.
    if (uiTop)
        uiTop->readFigures = [] {
            Stats* stats = Stats::Instance();
            return stats ? UITop::Figures{stats->score, stats->moves, stats->time()} : UITop::Figures{};
        };
    if (uiBottom) {
        UIBottom::Hooks& h = uiBottom->hooks;
        h.isAutoPlaying = [] { return Ask([](GameControl& c) { return c.autoPlaying(); }); };
        h.gameInit = [] { return Ask([](GameControl& c) { return c.gameInit(); }, true); };
        h.lastRoundId = [] {
            // Without the record the answer is -1.
            const DataStatistics* record = DataStatistics::Instance();
            return record ? record->GetLastRoundId() : -1;
        };
        h.setLevelType = [](int kind) {
            OnControl([kind](GameControl& c) { c.SetLevelType(static_cast<GameControl::LevelType>(kind)); });
        };
        h.currentLevelId = [] {
            // No round is held after a win or a resumed game, and the text is then empty.
            return Ask([](GameControl& c) { return c.state().currentRound ? c.LevelIdText() : std::string(); });
        };
        h.showHint = [] { OnControl([](GameControl& c) { c.ShowHint(); }); };
        h.undoMove = [] { OnControl([](GameControl& c) { c.UndoMove(); }); };
        h.canUndo = [] { return MoveHistory::Get().Count() > 0; };
        h.openDaily = [] { OpenDaily(); };
        h.selfAdMayShow = [] {
            VantorSDK::AdSdk* sdk = VantorSDK::AdSdk::Instance();
            return sdk && sdk->IsShowSelfAd();
        };
        h.showSelfAdIcon = [](engine::GameObject* widget) {
            auto* icon = widget ? widget->GetComponent<UIAdIconNewGame>() : nullptr;
            // The bar's widget becomes the game's icon button the first time it shows one.
            if (widget && !icon) icon = widget->AddComponent<UIAdIconNewGame>();
            VantorSDK::SelfAd* store = VantorSDK::SelfAd::Instance();
            // The icon is asked for only when there is a button to show it; no data means false,
            // so the bar knows that nothing was shown.
            const VantorSDK::SelfAdIconData* data = store && icon ? store->GetRandomIcon("", true) : nullptr;
            if (!data) return false;
            spdlog::info("selfAd SelfAdIconData {}", data->iconUrl);
            spdlog::info("selfAd uiAdIconNewGame {}", data->icon);
            return icon->SetData(*data);
        };
        // The awards end by refreshing the bar's daily tip: the day may be solved now.
        h.dailyWinCrown = [](const engine::LocalDate& date, bool topScore) {
            // Capturing by reference is fine here, as OnControl runs the function before it
            // returns. The inner callback runs when the awards end, so it captures nothing and
            // looks the controller up again.
            OnControl([&](GameControl& c) {
                if (UIDaily* calendar = c.Calendar())
                    calendar->ShowUIDailyWinCrownAni(date, topScore,
                                                     [] { OnControl([](GameControl& g) { g.ShowDailyBottomTip(); }); });
            });
        };
        // The days are captured by value and passed on; without a controller or a calendar no
        // medal is shown.
        h.dailyWinMedal = [](int days) {
            OnControl([days](GameControl& c) {
                if (UIDaily* calendar = c.Calendar())
                    calendar->ShowUIDailyWinMedalAni(days,
                                                     [] { OnControl([](GameControl& g) { g.ShowDailyBottomTip(); }); });
            });
        };
        UIBottom::Makers& m = uiBottom->makers;
        // Each maker keeps its own copy of the root pointer, since it is called long after Bind
        // has returned.
        m.option = [root]() -> UIDialog* {
            return MainScreenBars::MakeScreen<UIOption>(root, &UIControl::uiOption, "uiOption");
        };
        m.theme = [root]() -> UIDialog* {
            return MainScreenBars::MakeScreen<UITheme>(root, &UIControl::uithemes, "uithemes");
        };
        m.statistics = [root]() -> UIDialog* {
            UIStatistics* stats =
                MainScreenBars::MakeScreen<UIStatistics>(root, &UIControl::uiStatistics, "uiStatistics");
            // The banner hooks are set once: a statistics screen that already has showBanner keeps
            // both of its hooks.
            if (stats && !stats->showBanner) {
                stats->showBanner = [] {
                    if (UIControl::Instance) UIControl::Instance->ShowBanner();
                };
                stats->hideBanner = [] {
                    // onBanner may be unset, and calling an empty std::function throws.
                    if (UIControl::Instance && UIControl::Instance->onBanner) UIControl::Instance->onBanner(false);
                };
            }
            return stats;
        };
    }
    if (uiGameTipBox) {
        UIGameTipBox::Hooks& h = uiGameTipBox->hooks;
        // Without a controller this is false, so no restart is offered. The same holds after a win
        // and before the first deal.
        h.canRestart = [] { return Ask([](GameControl& c) { return !c.isWin() && !c.gameInit(); }); };
        h.newWinningDeal = [] { OnControl([](GameControl& c) { c.StartNewGame(true); }); };
        h.newRandomDeal = [] { OnControl([](GameControl& c) { c.StartRandomGame(); }); };
        h.restart = [] { OnControl([](GameControl& c) { c.RestartGame(); }); };
        h.daily = [] { OpenDaily(); };
    }
    // Comes after the lookups above, because it is handed the bars they found, either of which may
    // be null.
    MainScreenGoals::Bind(root, uiBottom, uiTop);

    // The flag is set before the daily game starts, so the start can already see it, and the
    // notice is hidden before the cards are dealt.
    OnButton(root, "uiDailyNotice/Panel/Play", [](GameControl& c) {
        c.SetFromDailyNotice(true);
        if (MainScreenBars* bars = c.uiBars()) bars->ShowDailyNotice(false);
        c.StartDailyGame(engine::Clock::Current().LocalNow());
    });
    // Declining the notice still has to put a game on the table, so a new winning deal starts.
    OnButton(root, "uiDailyNotice/Panel/Later", [](GameControl& c) {
        if (MainScreenBars* bars = c.uiBars()) bars->ShowDailyNotice(false);
        c.StartNewGame(true);
    });
}

void MainScreenBars::OnDestroy() {
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), {}));
    // This function captures this object, so it must not stay on a UIControl that may live longer.
    if (UIControl* root = gameObject()->GetComponent<UIControl>()) root->onEscapeBottom = nullptr;
    // The index is -1 as long as no back-key listener was added, as when Start never ran or found
    // no UIControl.
    if (backKeyListener_ >= 0)
        if (engine::Application* app = engine::Application::Instance())
            if (auto* events = app->FindService<engine::EventSystem>()) events->RemoveBackKeyListener(backKeyListener_);
}

// A non-zero running() blocks the calendar: the message is logged, the time is asked for again and
// this tap ends there. Without any clock object the calendar opens unchecked.
void MainScreenBars::OpenDaily() {
    NtpClient* clock = NtpClient::Instance();
    if (clock && clock->running() != 0) {
        // The controller's message request shows nothing; the calendar opens on a later tap.
        spdlog::info("fernhollow: {}", Utils::GetLocalizationValue(UIConstantString::DAILY_CHALLENGE_NO_NET));
        clock->StartSyncTime();
        return;
    }
    if (clock) spdlog::info("fernhollow: network time {}", clock->nowSeconds());
    OnControl([](GameControl& c) { c.OpenDailyCalendar(); });
}

void MainScreenBars::Start() {
    // The controller's part on a layout change: the top bar keeps room for the side bar.
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), [this](int) {
                                    if (uiTop) uiTop->SetLayout();
                                }));
    // Init comes before the layout and the button state, which work on the initialised bar.
    if (uiGameTipBox) uiGameTipBox->Init();
    if (uiBottom) {
        uiBottom->Init();
        uiBottom->SetLayout();
        uiBottom->SetBottomBtnState();
    }
    if (uiTop) uiTop->SetLayout();
    if (UIControl* root = gameObject()->GetComponent<UIControl>()) {
        // A handler that is already set is kept. The bar's pointer is read at the time of the key,
        // through this object.
        if (uiBottom && !root->onEscapeBottom) root->onEscapeBottom = [this] { return uiBottom->OnEscapeKeyDown(); };
        if (engine::Application* app = engine::Application::Instance())
            backKeyListener_ = app->Service<engine::EventSystem>().AddBackKeyListener(
                [root] { return root->OnEscapeKeyDown(); }, kBackKeyPriority);
    }
}

// The kind is passed through unchanged; without a bottom bar nothing happens.
void MainScreenBars::DealinfoText(int kind) {
    if (uiBottom) uiBottom->DealinfoText(kind);
}

void MainScreenBars::ShowDailyNotice(bool show) {
    if (dailyNotice) dailyNotice->SetActive(show);
}

// Reads the notice's own switch, so a hidden parent does not change the answer. Without a notice
// it is false.
bool MainScreenBars::DailyNoticeShown() const { return dailyNotice && dailyNotice->activeSelf(); }

// The bar's tip and the tip box's border are switched together, so that they agree; each is
// skipped if missing.
void MainScreenBars::ShowTip(bool show) {
    if (uiBottom) uiBottom->showTip(show);
    if (uiGameTipBox) uiGameTipBox->Showborder(show);
}

}  // namespace VantorGame
