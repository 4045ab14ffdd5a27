/*
 * Books a won game and then runs the victory screen on timers. SetData needs wonGame and hooks
 * filled in first; it reads the old records, shows the figures, writes the new records and leaves
 * its result in award and confirmCallback. StartProgress, begun near the top of SetData, fills the
 * theme bar in delayed steps and ends in ShowButtons, so a button appears only after the bar.
 * Confirm and new game both close through Show(false) and hand over by a hook or a message. Both
 * handlers test the playingAni lock first.
 */
#include "stats/UIGameWin.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "daily/DataDaily.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/ui/Button.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/MessageDefine.h"
#include "presentation/PartFinder.h"
#include "presentation/SpriteCache.h"
#include "presentation/UIBottom.h"
#include "presentation/Utils.h"
#include "sdk/bus/GAData.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/ThemeManager.h"
#include "stats/DataStatistics.h"
#include "stats/ScoreStats.h"
#include "stats/Stats.h"
#include "stats/TotalStats.h"

namespace VantorGame {

namespace {

// Calling an empty std::function throws std::bad_function_call, so the test sits here and the
// callers need none.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// A null ref is skipped, so a part that was not found costs only its display and the booking in
// SetData still runs to its end.
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetActive(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Seconds to wait for a clip. No animator or a negative length gives 0, so the timed step that
// depends on it follows without that wait.
float ClipLength(engine::Animator* animator, const char* clip) {
    return animator ? std::max(0.0f, animator->ClipLength(clip)) : 0.0f;
}

}  // namespace

void UIGameWin::Bind() {
    // Show, SetData and showProgress each call this first, so whichever runs first does the
    // lookup. The flag also keeps a later call from setting the figures back to zero.
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "UIGameWin");
    uiScore = parts.Text("Panel/Score/Value");
    uiTime = parts.Text("Panel/Time/Value");
    uiMoves = parts.Text("Panel/Moves/Value");
    Mode_Text = parts.Text("Panel/Mode");
    dealID_Text = parts.Text("Panel/DealId");
    uiRecord = parts.Text("Panel/Record/Value");
    uiNewRecord = parts.Object("Panel/NewRecord");
    uiNewGameBtn = parts.Button("Panel/NewGame", [this] { OnNewGameBtn(); });
    uiConformBtn = parts.Button("Panel/Confirm", [this] { OnConfrimBtn(); });
    // No handler yet: StartProgress attaches CollectClicck once a theme has been won.
    uiCollectBtn = parts.Button("Panel/Progress/Collect", nullptr);
    uiShowRinkBtn = parts.Button("Panel/ShowRink", nullptr);
    rateObj = parts.Object("Panel/Progress");
    rateOfProgress_image = parts.Component<engine::RectTransform>("Panel/Progress/Bar/Fill");
    rateOfProgress_text = parts.Text("Panel/Progress/Count");
    item = parts.Component<engine::Image>("Panel/Progress/Item/Back");
    checkObj = parts.Object("Panel/Progress/Item/Check");
    if (Text(uiScore)) uiScore->SetText("0");
    if (Text(uiTime)) uiTime->SetText("00:00");
    if (Text(uiMoves)) uiMoves->SetText("0");
    playingAni = false;
    // The callback holds a bare this, so OnDestroy has to take it back before the screen is gone.
    DataStatistics::Get().onShowProgress = [this] { showProgress(); };
}

void UIGameWin::OnDestroy() {
    // The progress record may be absent when the screen is torn down, so the pointer is tested
    // before its callback is cleared.
    if (DataStatistics* progress = DataStatistics::Instance(); progress && progress->onShowProgress)
        progress->onShowProgress = nullptr;
    UIDialog::OnDestroy();
}

engine::Text* UIGameWin::Text(const engine::Ref<engine::Text>& ref) const { return ref.get(); }

// Opens or closes the screen. Both ways hide the new-record mark first, so it never carries over
// from an earlier game.
void UIGameWin::Show(bool show) {
    Bind();
    SetActive(uiNewRecord, false);
    if (!show) {
        Close(false);
        return;
    }
    Call(hooks.hideBanner);
    UIDialog::Show(false);
    PlayAnim(kSpringIn);
    AudioSourcePool::Get().PlaySound(kSound);
}

bool UIGameWin::IsShow() const { return gameObject()->activeSelf(); }

// Finds the nearest theme number on each side of wins; -1 means there is none on that side. A
// number equal to wins counts as left = 0, not as done. With themes at 0, 10 and 30, 14 wins give
// done = 4 and left = 16, while 10 wins give done = 10 and left = 0.
UIGameWin::Progress UIGameWin::ThemeProgress(const std::vector<Theme>& themes, int wins) {
    Progress p;
    for (const Theme& t : themes) {
        if (t.deal < wins) {
            const int d = wins - t.deal;
            if (p.done < 0 || d < p.done) p.done = d;
        } else {
            const int l = t.deal - wins;
            if (p.left < 0 || l < p.left) p.left = l;
        }
    }
    return p;
}

// Expects solvedBefore, solvedDays and topScore as they stood before this win was stored. A first
// solve of a day is decided before windowGrew is looked at, so its crown or medal wins over the
// plain close.
UIGameWin::Award UIGameWin::ChooseAward(bool daily, bool solvedBefore, int solvedDays, int daysInMonth, bool topScore,
                                        bool windowGrew) {
    Award a;
    if (daily && !solvedBefore) {
        // The count excludes this win, so its day is added: 9 solved days before make 10 now,
        // which is a medal count.
        const int now = solvedDays + 1;
        if (DataDaily::MedalReached(now, daysInMonth) >= 0) {
            a.kind = Award::Kind::medal;
            a.days = now;
        } else {
            a.kind = Award::Kind::crown;
            a.topScore = topScore;
        }
    } else if (windowGrew) {
        a.kind = Award::Kind::nothing;
    }
    return a;
}

// Sets the bar without animation. With nothing left to win, or exactly on a theme's number, it
// shows an empty 0/0; otherwise 14 wins between themes at 10 and 30 show 4/20.
void UIGameWin::showProgress() {
    Bind();
    const Progress p = ThemeProgress(ThemeManager::Get().themes(), DataStatistics::Get().winTimes());
    const int done = std::max(0, p.done);
    if (p.left <= 0)
        SetBar(0, 0);
    else
        SetBar(done, done + p.left);
}

void UIGameWin::SetBar(int done, int span) {
    if (auto* bar = rateOfProgress_image.get()) {
        // The fill is a share of kBarWidth: 5 of 10 gives 157.275. A span of 0 takes the zero
        // branch, which keeps the division from running on it.
        const float width = span > 0 ? static_cast<float>(done) / static_cast<float>(span) * kBarWidth : 0.0f;
        bar->SetSizeDelta({width, bar->sizeDelta().y});
    }
    if (auto* text = rateOfProgress_text.get()) text->SetText(fmt::format("{}/{}", span > 0 ? done : 0, span));
}

// Books the win and must run once for each won game, since it adds to the lifetime statistics and
// the daily and seven-day records. The order matters: whatever compares with the past is read
// before the matching record is written.
void UIGameWin::SetData() {
    Bind();
    // 1. The buttons wait for the theme progress; the saved game is over.
    SetActive(uiConformBtn, false);
    SetActive(uiNewGameBtn, false);
    Call(hooks.clearSavedGame);
    const bool daily = wonGame.daily;
    const engine::LocalDate date = wonGame.date;
    // 2. The theme progress runs beside the booking.
    SetActive(rateObj, false);
    // Shows rateObj again if a theme is still to be reached. Its steps are delayed, so they run
    // after this method has returned.
    StartProgress();
    // 3.-5. Analytics of the game.
    GAEvent& events = GAEvent::Get();
    events.SetTag(DataStatistics::Get().winTimes());
    Stats& stats = Stats::Get();
    stats.Pause();
    // Score, moves and time are read only after the pause and this call, so the figures shown and
    // stored include the win bonus.
    stats.SetWin();
    const int score = stats.score;
    const int moves = stats.moves;
    const int seconds = stats.timeElapse;
    const GAData& counts = GAData::Get();
    events.SendUserResources(GAEvent::LV_DRAW, counts.DrawCount);
    events.SendUserResources(GAEvent::LV_PLAY_STYLE_BACK_FROM_SITE, counts.styleCount);
    // 6. Best checks before the game is counted.
    const int mode = GameSetting::Get().cardMode;
    TotalStats& total = TotalStats::Get();
    bool newBest = false;
    // SetGameStats below stores this game's values, after which they could no longer beat the
    // record. The |= form runs all three checks, with no short cut after the first hit.
    newBest |= total.IsNewBestMoves(mode, moves);
    newBest |= total.IsNewBestScore(mode, score);
    newBest |= total.IsNewBestTime(mode, seconds);
    // 7. The day's month before the result is stored. Only a daily challenge reads it, so a normal
    // game leaves the daily records untouched.
    DataDaily* records = daily ? &DataDaily::Get() : nullptr;
    // These values describe the month without this win. SetTodayScore below stores the day, and a
    // Solved read after it would rule out both crown and medal.
    bool topScore = false, solvedBefore = false;
    int solvedDays = 0, daysInMonth = 0;
    if (records) {
        topScore = records->TopScoreInMonth(date.year, date.month, score);
        solvedBefore = records->Solved(date.year, date.month, date.day);
        solvedDays = records->GetCompleteCount(date.year, date.month);
        daysInMonth = DataDaily::DaysInMonth(date.year, date.month);
    }
    // 8. Figures.
    if (Text(uiScore)) uiScore->SetText(std::to_string(score));
    if (Text(uiTime)) uiTime->SetText(stats.time());
    if (Text(uiMoves)) uiMoves->SetText(std::to_string(moves));
    if (Text(Mode_Text)) Mode_Text->SetText(Utils::GetLocalizationValue(mode == 1 ? "DRAW 1 MODEL" : "DRAW 3 MODEL"));
    // 9. The deal's name.
    if (auto* deal = dealID_Text.get()) {
        // Hidden until a name is found, so an unknown deal number leaves no text from an earlier
        // game on show.
        deal->gameObject()->SetActive(false);
        std::string name;
        if (wonGame.source == DealSource::RandomLevel) {
            name = Utils::GetLocalizationValue("Random Deal");
        } else if (daily || wonGame.source == DealSource::dailyLevel) {
            // The date is padded, month first: 7 March 2024 reads 03/07/2024.
            name = fmt::format("{}\n{:02}/{:02}/{:04}", Utils::GetLocalizationValue("Daily Challenge"), date.month,
                               date.day, date.year);
        } else {
            int number = wonGame.winningID;
            // A resumed deal has no round: the bottom bar kept its number at start-up (the
            // progress record's own has been cleared by the win).
            if (number < 0) number = UIBottom::lastId;
            // A number outside 0 to 9999 leaves the name empty, and the label stays hidden.
            if (number >= 0 && number <= 9999)
                name = fmt::format("{}\nID:#{}", Utils::GetLocalizationValue("Winning Deal"), number);
        }
        if (!name.empty()) {
            deal->SetText(name);
            deal->gameObject()->SetActive(true);
        }
    }
    // 10.-11. The seven-day window.
    ScoreStats& window = ScoreStats::Get();
    // Counted on both sides of SetTodayScore; a higher count afterwards means that this win added
    // a day to the window.
    const int before = window.Count7DaysWon();
    events.SendUserResources(GAEvent::LV_STEP, moves);
    window.SetTodayScore(score, moves, seconds);
    // 12.-14. Daily records, goal messages, lifetime statistics.
    if (records) {
        records->SetTodayScore(date.year, date.month, date.day, score);
        Messenger::Broadcast(MessageDefine::DAILY_CHALLENGE);
    }
    Messenger::Broadcast<int>(MessageDefine::TIME_LIMIT_VICTORY, seconds);
    Messenger::Broadcast<int>(MessageDefine::STEP_LIMIT_VICTORY, moves);
    total.SetGameStats(mode, true, score, moves, seconds);
    if (mode != 1) Messenger::Broadcast(MessageDefine::THREE_CARD_VICTORY);
    // 15. The best score of all time, this game included.
    if (Text(uiRecord)) uiRecord->SetText(std::to_string(total.GetTotalStats().bestScore));
    // 16.
    const int after = window.Count7DaysWon();
    spdlog::info("fernhollow: currentStatus = {}, lastStatus = {}", after, before);
    // 17. What confirm plays.
    award = ChooseAward(daily, solvedBefore, solvedDays, daysInMonth, topScore, after > before);
    // True for the kind nothing as well: it tells confirm to run confirmCallback in place of
    // opening the calendar.
    playGetCrownAni = award.kind != Award::Kind::none;
    confirmCallback = nullptr;
    if (award.kind == Award::Kind::medal) {
        // Copied into the callback, so it does not depend on award when confirm is pressed later.
        const int days = award.days;
        confirmCallback = [days] { Messenger::Broadcast<int>(MessageDefine::ShowDailyWinMedalAniMessage, days); };
    } else if (award.kind == Award::Kind::crown) {
        const bool top = award.topScore;
        confirmCallback = [date, top] {
            Messenger::Broadcast<engine::LocalDate, bool>(MessageDefine::ShowDailyWinCrownAniMessage, date, top);
        };
    } else if (award.kind == Award::Kind::nothing) {
        // An empty lambda still counts as a set callback, so confirm runs it and skips the
        // calendar. A null function here would open the calendar.
        confirmCallback = [] {};
    }
    // 18. A new best holds the buttons for a second; then the rating prompt may follow.
    playingAni = newBest;
    // The wait is scheduled after every win. Without a new best the handlers are free at once and
    // only the rating question is delayed.
    engine::SecondsScheduler::WaitFor(
        1.0,
        [this] {
            playingAni = false;
            Call(hooks.askRate);
        },
        gameObject(), kRateTag);
    // 19.
    Call(hooks.hideCards);
    Call(hooks.refreshDailyTip);
    // Sent last, so a receiver that reads the records finds this game already counted.
    Messenger::Broadcast(MessageDefine::ORDINARY_VICTORY);
}

// Picks the next theme, fills the bar after the entry clip and ends in ShowButtons on every path,
// with or without a theme to show.
void UIGameWin::StartProgress() {
    // Steps pending from an earlier run must not show buttons or play clips in the middle of this
    // one.
    engine::SecondsScheduler::StopTag(kProgressTag);
    SetActive(checkObj, false);
    const ThemeManager& themes = ThemeManager::Get();
    const int wins = DataStatistics::Get().winTimes();
    const Progress p = ThemeProgress(themes.themes(), wins);
    const int done = std::max(0, p.done);
    const int span = done + p.left;
    const Theme* next = nullptr;
    // left is -1 when no theme remains, and then next stays null. The span test also rules out
    // 0/0, which would divide by zero in the fill below.
    if (p.left >= 0 && span > 0)
        for (const Theme& t : themes.themes())
            if (t.deal == wins + p.left) {
                next = &t;
                break;
            }
    engine::GameObject* owner = gameObject();
    if (!next) {
        // Every theme is won already: there is nothing to show progress toward.
        engine::SecondsScheduler::WaitFor(
            0.2, [this] { ShowButtons(); }, owner, kProgressTag);
        return;
    }
    SetActive(rateObj, true);
    // The id is kept because next points into the manager's list, while the collect tap comes long
    // after this method has returned.
    themeId = next->id;
    if (auto* card = item.get()) {
        if (auto sprite = SpriteCache::Get().GetSprite(next->pokerBack + "_back")) card->SetSprite(sprite);
    }
    SetBar(0, span);
    // True exactly when left is 0, so this win reached the theme's number. With themes at 10 and
    // 20, 20 wins give 10/10 and unlock; 14 wins give 4/10.
    const bool unlocks = done == span;
    const float wait = ClipLength(anim(), kSpringIn) + 0.3f;
    engine::SecondsScheduler::WaitFor(
        wait,
        [this, done, span, unlocks, owner] {
            if (auto* bar = rateOfProgress_image.get()) {
                const float to = static_cast<float>(done) / static_cast<float>(span) * kBarWidth;
                engine::Ref<engine::RectTransform> ref(bar);
                // The tween runs on after this callback, so it holds refs and tests them at each
                // step instead of using the raw pointer.
                engine::Tween::To([ref] { return ref ? ref->sizeDelta().x : 0.0f; },
                                  [ref](float w) {
                                      if (ref) ref->SetSizeDelta({w, ref->sizeDelta().y});
                                  },
                                  to, 0.3)
                    .SetTarget(owner);
            }
            if (auto* text = rateOfProgress_text.get()) text->SetText(fmt::format("{}/{}", done, span));
            if (!unlocks) {
                engine::SecondsScheduler::WaitFor(
                    0.2, [this] { ShowButtons(); }, owner, kProgressTag);
                return;
            }
            // Counted from the start of the fill: CollectGift plays at 0.3 s, as the bar gets
            // full, CollectTheme at 1.1 s, and the buttons follow after the length of the
            // kCollectThemeIn clip.
            engine::SecondsScheduler::WaitFor(
                0.3, [this] { PlayAnim("CollectGift"); }, owner, kProgressTag);
            engine::SecondsScheduler::WaitFor(
                1.1,
                [this, owner] {
                    PlayAnim("CollectTheme");
                    engine::SecondsScheduler::WaitFor(
                        ClipLength(anim(), kCollectThemeIn),
                        [this] {
                            ShowButtons();
                            if (auto* collect = uiCollectBtn.get()) {
                                collect->gameObject()->SetActive(true);
                                // A second win on the same screen would otherwise add another
                                // listener, and one tap would collect twice.
                                collect->onClick().RemoveAllListeners();
                                collect->onClick().AddListener([this] { CollectClicck(); });
                            }
                        },
                        owner, kProgressTag);
                },
                owner, kProgressTag);
        },
        owner, kProgressTag);
}

// Sets both buttons, so exactly one of them is switched on, chosen by wonGame.daily.
void UIGameWin::ShowButtons() {
    SetActive(uiNewGameBtn, !wonGame.daily);
    SetActive(uiConformBtn, wonGame.daily);
}

void UIGameWin::CollectClicck() {
    PlayAnim("CollectOut");
    SetActive(checkObj, true);
    // Without its listener a second tap on the button does nothing.
    if (auto* collect = uiCollectBtn.get()) collect->onClick().RemoveAllListeners();
    // The theme is set before the message goes out, so receivers that ask the manager find the new
    // one.
    ThemeManager::Get().SetTheme(themeId);
    Messenger::Broadcast(MessageDefine::THEME_CHANGED);
}

void UIGameWin::OnConfrimBtn() {
    if (playingAni) return;
    if (playGetCrownAni && confirmCallback) {
        // Moved out and cleared before the call, so the award plays once even if the callback
        // leads back here. A moved-from std::function has no specified content, hence the explicit
        // null.
        auto action = std::move(confirmCallback);
        confirmCallback = nullptr;
        action();
    } else {
        Call(hooks.openCalendar);
    }
    gameload = true;
    Show(false);
}

void UIGameWin::OnNewGameBtn() {
    if (playingAni) return;
    PlayAnim("Reset");
    // The screen closes before the hook starts the next deal.
    Show(false);
    Call(hooks.showBanner);
    // A random deal leads to another random one; the other sources lead to a winning deal.
    if (wonGame.source == DealSource::RandomLevel) {
        UmengEvent::UmengOnEvent(UmengEvent::GAME_START_RANDOM, "Random Continue");
        Call(hooks.startRandomGame);
    } else {
        UmengEvent::UmengOnEvent(UmengEvent::GAME_START_NORMAL, "Winning Continue");
        Call(hooks.startNewGame);
    }
    SetActive(uiNewGameBtn, false);
}

// Back acts as confirm, lock included, and reports the key as used even while playingAni blocks
// it.
bool UIGameWin::OnBackKey() {
    OnConfrimBtn();
    return true;
}

}  // namespace VantorGame
