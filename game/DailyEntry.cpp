/*
 * Decides when the daily challenge is offered and builds the calendar that leads to it. The notice
 * is governed by a date kept in GameSetting: one method compares it with today and another
 * rewrites it once the notice has been shown. The calendar is created on first use as a child of
 * the controller's object and found there by name afterwards. Its hooks carry the player's choices
 * back to the controller, the shared game state and the screen root.
 */
#include "game/DailyEntry.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "daily/DataDaily.h"
#include "daily/NtpClient.h"
#include "daily/UIDaily.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "game/MainScreenBars.h"
#include "game/SavedGame.h"
#include "presentation/UIControl.h"
#include "presentation/UIMessageBox.h"
#include "settings/GameSetting.h"
#include "stats/DataStatistics.h"
#include "stats/Stats.h"
#include "stats/UIGameWin.h"

namespace VantorGame {

namespace {
engine::LocalDate Today() { return engine::Clock::Current().LocalNow(); }
}  // namespace

// On the very first call no date is stored, so today's is saved and then compared with itself: the
// result is false, and a new player gets the notice on a later day at the earliest.
bool DailyEntry::NeedShowDailyNotice() {
    GameSetting& setting = GameSetting::Get();
    const engine::LocalDate today = Today();
    if (setting.lastDailyNotice.empty()) {
        setting.lastDailyNotice = SavedGame::FormatDate(today);
        setting.Save();
    }
    spdlog::debug("fernhollow: NeedShowDailyNotice strLastDailyNotice = {}", setting.lastDailyNotice);
    // A stored text that is no date makes the notice due; ShowDailyNotice then writes a valid date
    // over it.
    const std::optional<engine::LocalDate> last = SavedGame::ParseDate(setting.lastDailyNotice);
    if (!last) {
        spdlog::warn("fernhollow: the last daily notice date \"{}\" is not a date; the notice is due",
                     setting.lastDailyNotice);
        return true;
    }
    // This tests for a different day, not a later one, so a device clock set back from the 5th to
    // the 4th also makes the notice due.
    return last->year != today.year || last->month != today.month || last->day != today.day;
}

void DailyEntry::ShowDailyNotice() {
    if (state_.uiBars) state_.uiBars->ShowDailyNotice(true);
    GameSetting& setting = GameSetting::Get();
    setting.lastDailyNotice = SavedGame::FormatDate(Today());
    setting.Save();
}

void DailyEntry::ShowDailyBottomTip() {
    const engine::LocalDate today = Today();
    DataDaily& daily = DataDaily::Get();
    // The tip is hidden once today's challenge is solved, and also while GameInfoCount is exactly
    // 1.
    const bool hide = daily.Solved(today.year, today.month, today.day) || DataStatistics::Get().GameInfoCount() == 1;
    if (state_.uiBars) state_.uiBars->ShowTip(!hide);
}

void DailyEntry::OpenDailyCalendar() {
    const NtpClient& clock = NtpClient::Get();
    // Any value but 0 from running() counts as having no reading, and the calendar stays closed.
    if (clock.running() != 0) {
        spdlog::info("daily: the calendar clock holds no reading; the calendar stays closed");
        return;
    }
    if (UIDaily* calendar = Calendar()) calendar->Show(true);
}

UIDaily* DailyEntry::Calendar() {
    engine::GameObject* owner = ctrl_.gameObject();
    // The child's name is the only record that the calendar exists, so the SetName call below must
    // use the same constant or each opening would build another one.
    if (engine::GameObject* made = owner->FindChild(GameControl::kCalendar)) return made->GetComponent<UIDaily>();
    UIDaily* calendar = UIDialog::Create<UIDaily>(owner, GameControl::kCalendarTemplate);
    if (!calendar) return nullptr;
    calendar->gameObject()->SetName(GameControl::kCalendar);
    UIControl* screens = state_.uiControl;
    if (screens) screens->uiDaily = calendar->gameObject();
    UIDaily::Hooks& hooks = calendar->hooks;
    hooks.showBanner = [screens] {
        if (screens) screens->ShowBanner();
    };
    hooks.hideBanner = [screens] {
        if (screens && screens->onBanner) screens->onBanner(false);
    };
    // A daily deal started from the calendar came from the menu, not from the notice.
    GameState& state = state_;
    // The hooks capture the controller and the state themselves, not this object, so they do not
    // depend on the DailyEntry; those two must outlive the calendar.
    calendar->SetBeforeCloseCallback([&state] { state.fromDailyNotice = false; });
    hooks.beforeShow = [] {
        if (DataStatistics& progress = DataStatistics::Get(); progress.IsNewPlayer()) progress.SetSignStreak();
    };
    GameControl& ctrl = ctrl_;
    hooks.startDailyGame = [&ctrl](const engine::LocalDate& date) { ctrl.StartDailyGame(date); };
    // A game with moves made is not given up for the day's challenge without a yes.
    hooks.confirmPlay = [&ctrl, &state](std::function<void()> play) {
        const Stats* figures = Stats::Instance();
        // In progress means dealt, not won and with at least one move. With 0 moves, or when no
        // message box can be had, play() runs at once without a question.
        const bool inProgress = !state.gameInit && !state.isWin && figures && figures->moves > 0;
        UIMessageBox* box = inProgress ? ctrl.MessageBox() : nullptr;
        if (!box) {
            play();
            return;
        }
        box->Show(
            "replace the game in progress?",
            [play](bool yes) {
                if (yes) play();
            },
            "play", "cancel");
    };
    // Leaving the calendar that the victory screen led to, without a game, opens the new-game menu.
    hooks.closedWithoutGame = [screens] {
        if (!UIGameWin::gameload) return;
        // The flag is cleared before the menu opens, so one victory leads to the menu once and a
        // later plain close does nothing.
        UIGameWin::gameload = false;
        if (screens) screens->ShowGameMenu();
    };
    return calendar;
}

}  // namespace VantorGame
