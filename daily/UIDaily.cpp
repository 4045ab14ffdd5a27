/*
 * Draws one month of daily challenges as a grid of day cells and starts the game of the chosen
 * day. Layout works out the month as plain data, ShowMonth puts it on the cells and picks a
 * selection, and FillDayTexts describes that selection beside the grid. Cell clicks and layout
 * changes arrive through Messenger. Work that must wait for the dialog is parked in two members:
 * pendingAward_ is run by AfterShow, closeAction_ by AfterClose. Bind has to come before any use
 * of the parts, so the entry points that may run first call it themselves.
 */
#include "daily/UIDaily.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <utility>

#include "daily/DataDaily.h"
#include "daily/NtpClient.h"
#include "daily/UIDaily30GetCrown.h"
#include "daily/UIDaily30GetMedal.h"
#include "daily/UIDailyInfo.h"
#include "daily/UIDate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "presentation/MessageDefine.h"
#include "presentation/PartFinder.h"
#include "presentation/UIControl.h"
#include "presentation/Utils.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/LocalizedText.h"

namespace VantorGame {

namespace {

// Localization keys, indexed by month - 1. DayTitle also appends them to "date of " to find a
// month's date pattern.
constexpr const char* kMonthKeys[12] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};

// An empty reference is skipped, here and in the two SetShown helpers, so a template without some
// part still works with the parts it has.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.get()) t->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* o = ref.get()) o->SetActive(shown);
}

// For references to a component: the object that carries it is switched, not the component.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (T* c = ref.get()) c->gameObject()->SetActive(shown);
}

// Going through the day stamp and back yields a full LocalDate, weekday included, from the cell's
// three numbers.
engine::LocalDate DateOf(const UIDate& cell) {
    return engine::Clock::DateOf(engine::Clock::DayStamp(cell.year, cell.month, cell.day));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What a month looks like.

int UIDaily::FirstWeekday(YearMonth ym) {
    return engine::Clock::DateOf(engine::Clock::DayStamp(ym.year, ym.month, 1)).dayOfWeek;
}

// Works only from its arguments, so a month can be laid out without the screen. With the 1st on
// weekday 3 and 30 days, the dates fill cells 3 to 32; if today is the 10th of that month,
// todayCell is 3 + 10 - 1 = 12 and cells 13 to 32 show their number only. For another month
// todayCell is the last day's cell, 32.
UIDaily::Month UIDaily::Layout(YearMonth ym, const engine::LocalDate& today,
                               const std::function<int(int day)>& scoreOf) {
    Month m;
    m.ym = ym;
    m.first = FirstWeekday(ym);
    m.days = ym.Days();
    m.todaysMonth = ym.month == today.month;
    m.todayCell = m.todaysMonth ? m.first + today.day - 1 : m.first + m.days - 1;
    int bestScore = 0;
    for (int i = 0; i < kCells; ++i) {
        Cell& c = m.cells[i];
        // Cells before the 1st and after the last day keep day 0, which ShowMonth reads as blank.
        if (i < m.first || i >= m.first + m.days) continue;
        c.day = i - m.first + 1;
        c.playable = !m.todaysMonth || i <= m.todayCell;
        if (!c.playable) continue;  // a day still to come: its number only
        c.clickable = true;
        const int score = scoreOf ? scoreOf(c.day) : 0;
        if (score <= 0) {
            // Overwritten by later unsolved days, so the latest playable unsolved day ends up
            // selected. If each playable day is solved, selected is left unset.
            m.selected = i;
            continue;
        }
        c.crown = true;
        // With scores 500, 700 and 700 on three days, the second day stays the best.
        if (score > bestScore) {  // a later day replaces the best only with a strictly higher score
            bestScore = score;
            m.best = i;
        }
    }
    // The best day trades its ordinary crown for the platinum one, so a cell has at most one of
    // the two flags.
    if (m.best >= 0) {
        m.cells[m.best].crown = false;
        m.cells[m.best].platinum = true;
    }
    return m;
}

// The shown count stops at the target: for medal 0, 7 solved days read "7 / 10" and 12 read "10 /
// 10".
UIDaily::Tip UIDaily::MedalTip(int medal, int solvedDays, int daysInMonth) {
    const int target = DataDaily::MedalTarget(medal, daysInMonth);
    const int shown = solvedDays < target ? solvedDays : target;
    return {solvedDays >= target, std::to_string(shown) + " / " + std::to_string(target)};
}

// The colour is written into the text as markup: the bracketed colour opens it and "[-]" ends it.
std::string UIDaily::StateText(bool solved) {
    // The table's own text without its title case, in the state's colour.
    const std::string word =
        LocalizedText::UppercaseFirst(Utils::GetLocalizationValue_(solved ? "solved" : "unsolved"));
    return std::string("[") + (solved ? kSolvedColor : kUnsolvedColor) + "]" + word + "[-]";
}

std::string UIDaily::MonthName(int month) {
    if (month < 1 || month > 12) return {};
    return LocalizedText::UppercaseFirst(Utils::GetLocalizationValue_(kMonthKeys[month - 1]));
}

std::string UIDaily::DayTitle(int month, int day) {
    if (month < 1 || month > 12) return {};
    // Each month has its own pattern, since languages inflect the month's name in a date.
    std::string text = Utils::GetLocalizationValue_(std::string("date of ") + kMonthKeys[month - 1]);
    const size_t at = text.find("{0}");
    // A pattern without the "{0}" placeholder cannot take the day, so the plain month name
    // followed by the number is used.
    if (at == std::string::npos) return MonthName(month) + " " + std::to_string(day);
    return LocalizedText::UppercaseFirst(text.replace(at, 3, std::to_string(day)));
}

// ---------------------------------------------------------------------------------------------
// Parts and life.

void UIDaily::Bind() {
    // ShowMonth, OnLayoutChanged and BeforeShow all call Bind. A second pass would add the click
    // listeners twice and build another set of cells.
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    const PartFinder parts(self, "UIDaily");

    panelObj = parts.Object("Panel");
    calendarObj = parts.Object("Panel/Calendar");
    boesParent = parts.Object("Panel/DockPortrait");
    objBoxParent = parts.Object("Panel/DockLandscape");
    crownObj = parts.Object("Panel/CrownArea");
    const std::string area = "Panel/CrownArea/";

    uiTitle = parts.Text("Panel/Calendar/Title");
    uiPageButtonPrv = parts.Button("Panel/Calendar/Pages/Prev", [this] { OnPagePrv(); });
    uiPageButtonNext = parts.Button("Panel/Calendar/Pages/Next", [this] { OnPageNext(); });
    uiPagePrvOn = parts.Object("Panel/Calendar/Pages/Prev/On");
    uiPageNextOn = parts.Object("Panel/Calendar/Pages/Next/On");
    uiCloseButton = parts.Button("Panel/Close", [this] { OnClose(); });
    uiInfoButton = parts.Button("Panel/Info", [this] { OnInfo(); });

    uiDayTitle = parts.Text(area + "Day/Title");
    uiDayState = parts.Text(area + "Day/State");
    for (int k = 0; k < 3; ++k) uiDayStateIcon[k] = parts.Object(area + "Day/Icon/State" + std::to_string(k));
    uiAllWinTimes = parts.Text(area + "Day/AllTime");
    uiTotalDays = parts.Text(area + "Progress/Medal2/Total");
    uiProgress = parts.Component<engine::RectTransform>(area + "Progress/Track/Fill");
    const std::function<void()> medalClicks[3] = {[this] { OnMedal0TipClick(); }, [this] { OnMedal1TipClick(); },
                                                  [this] { OnMedal2TipClick(); }};
    for (int k = 0; k < 3; ++k) {
        const std::string medal = area + "Progress/Medal" + std::to_string(k);
        parts.Button(medal, medalClicks[k]);
        uiMedalGot[k] = parts.Object(medal + "/Got");
        const std::string tip = area + "Progress/Tip" + std::to_string(k);
        uiMedalTipBox[k] = parts.Object(tip);
        uiMedalTipBoxStatus[k] = parts.Text(tip + "/Status");
        uiMedalTipBoxProgress[k] = parts.Text(tip + "/Progress");
    }
    // The three play buttons share one action. FillDayTexts decides which of them is visible for
    // the selected day.
    uiPlayButton = parts.Button(area + "Play", [this] { OnPlay(); });
    uiUnlockPlayButton = parts.Button(area + "UnlockPlay", [this] { OnPlay(); });
    uiReplayButton = parts.Button(area + "Replay", [this] { OnPlay(); });

    uiCheckToggle = parts.Component<engine::Toggle>(area + "Reminder");
    if (engine::Toggle* t = uiCheckToggle.get()) {
        // The stored setting is put on the switch before the listener is added and without
        // notifying, so binding does not count as a change by the player.
        t->SetIsOnWithoutNotify(GameSetting::Get().notify == 1);
        t->onValueChanged().AddListener([this](bool on) { OnNotificationChange(on); });
    }
    // A tap on the screen's background (the dim or the panel) closes the medal tips.
    for (engine::GameObject* o : {self, panelObj.get()})
        if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr)
            b->onClick().AddListener([this] { HideMedalTips(); });

    uiGetCrown = parts.Component<UIDaily30GetCrown>("GetCrown");
    uiGetMedal = parts.Component<UIDaily30GetMedal>("GetMedal");
    uiDailyInfo = parts.Component<UIDailyInfo>("Info");
    if (UIDaily30GetMedal* m = uiGetMedal.get()) m->Bind();
    if (UIDailyInfo* i = uiDailyInfo.get()) i->Bind();

    // The cells are made before the message listeners are added, so SelectDate finds a filled
    // dateList.
    MakeCells();
    HideMedalTips();
    if (!listening_) {
        listening_ = true;
        Messenger::AddListener<UIDate*>(UIDate::kClickMessage, clickListener_);
        Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
    }
}

// Builds the fixed set of cells once; ShowMonth later refills the same cells for whichever month
// is shown.
void UIDaily::MakeCells() {
    engine::GameObject* grid = gameObject()->FindChild("Panel/Calendar/Grid");
    // Without the grid object the cells hang directly under the screen.
    if (!grid) grid = gameObject();
    bool fromTemplate = true;
    for (int i = 0; i < kCells; ++i) {
        UIDate* cell = fromTemplate ? UIDialog::Create<UIDate>(grid, kCellTemplate) : nullptr;
        // After the first failure the template is not tried again for the remaining cells.
        if (!cell) {
            // Without its template a cell still keeps its date, so the calendar stays usable.
            fromTemplate = false;
            cell = engine::GameObject::CreateRect(std::string(kCellTemplate), grid)->AddComponent<UIDate>();
        }
        cell->gameObject()->SetName("Date" + std::to_string(i));
        if (auto* rect = cell->gameObject()->GetComponent<engine::RectTransform>()) {
            // Anchors and pivot sit at the parent's top left corner, and the step's y is negated
            // for the height because rows advance downwards along negative y. Cell i goes to
            // column i % kColumns and row i / kColumns, which matches the cell order Layout
            // assumes.
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetPivot({0, 1});
            rect->SetSizeDelta({kCellStep.x, -kCellStep.y});
            rect->SetAnchoredPosition(
                {kCellStep.x * static_cast<float>(i % kColumns), kCellStep.y * static_cast<float>(i / kColumns)});
        }
        cell->Bind();
        cell->Blank();
        dateList[i] = engine::Ref<UIDate>(cell);
    }
}

void UIDaily::OnDestroy() {
    // The same listener members that Bind registered are removed, so no message reaches a
    // destroyed screen. The flag skips this for a screen that was never bound.
    if (listening_) {
        Messenger::RemoveListener<UIDate*>(UIDate::kClickMessage, clickListener_);
        Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
        listening_ = false;
    }
    UIDialog::OnDestroy();
}

// Also false when a parent object is inactive, even if the screen's own object is switched on.
bool UIDaily::Shown() const { return gameObject()->activeInHierarchy(); }

// The day > 0 test keeps a request for day 0 from matching a cell that holds no date.
UIDate* UIDaily::CellOf(int year, int month, int day) const {
    for (const auto& ref : dateList)
        if (UIDate* c = ref.get(); c && c->day == day && c->month == month && c->year == year && day > 0) return c;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Drawing a month and selecting a day.

void UIDaily::ShowMonth(int year, int month) {
    Bind();
    HideMedalTips();
    const YearMonth ym{year, month};
    // A refused month changes neither the remembered month nor the cells; only the medal tips have
    // been hidden by then.
    if (!ym.Valid()) {
        engine::Check::Recover("daily", "no month {} of {} to show; the calendar stays as it was", month, year);
        return;
    }
    DataDaily& records = DataDaily::Get();
    // BeforeShow reads these two fields to reopen the calendar on the month last shown.
    records.showingYear = year;
    records.showingMonth = month;
    SetText(uiTitle, MonthName(month));
    SetText(uiTotalDays, std::to_string(ym.Days()));

    const engine::LocalDate today = engine::Clock::Current().LocalNow();
    // Scores are read through the callback, for playable days only. The result is kept in shown_,
    // because medal tips and the delayed redraws need to know the month later.
    shown_ = Layout(ym, today, [&records, ym](int day) { return records.GetScore(ym.year, ym.month, day); });

    const int solved = records.GetCompleteCount(year, month);
    if (engine::RectTransform* bar = uiProgress.get()) {
        // The bar's width is the solved share of the month: 15 of 30 days gives half of
        // kProgressWidth. Its height is left as it was.
        const float width =
            shown_.days > 0 ? static_cast<float>(solved) / static_cast<float>(shown_.days) * kProgressWidth : 0;
        bar->SetSizeDelta({width, bar->sizeDelta().y});
    }
    for (int k = 0; k < 3; ++k) SetShown(uiMedalGot[k], solved >= DataDaily::MedalTarget(k, shown_.days));
    SetText(uiAllWinTimes, LocalizedText::UppercaseFirst(Utils::GetLocalizationValue_("all time") + " " +
                                                         std::to_string(records.allTimeCrown)));

    std::string crowned;
    for (int i = 0; i < kCells; ++i) {
        UIDate* cell = dateList[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        const Cell& c = shown_.cells[i];
        // Day 0 marks a cell outside the month. It is blanked so that no date of the month shown
        // before remains on it.
        if (c.day == 0) {
            cell->Blank();
            continue;
        }
        cell->SetDate(year, month, c.day);
        cell->SetPlayable(c.playable);
        cell->clickable = c.clickable;
        cell->ShowCrown(c.crown, c.platinum);
        if (c.crown || c.platinum) crowned += (crowned.empty() ? "" : " ") + std::to_string(c.day);
    }

    // The latest unsolved day wins over the player's earlier selection, so turning a page or
    // redrawing moves the marker there. Only when Layout found no such day is the old selection
    // considered.
    UIDate* pick = shown_.selected >= 0 ? dateList[shown_.selected].get() : selectedDate.get();
    // Every playable day is solved: the selection stays, unless the cells now hold a day that
    // cannot be played there (a blank or a future cell), when the last playable day is taken.
    if (!pick || !pick->clickable) pick = dateList[shown_.todayCell].get();
    // The old marker is cleared only when the selection moves, so at most the picked cell keeps
    // one.
    if (UIDate* old = selectedDate.get(); old && old != pick) old->ShowMarker(false);
    selectedDate = engine::Ref<UIDate>(pick);
    if (pick) {
        pick->ShowMarker(true);
        FillDayTexts(pick);
    }

    // When today is unsolved its marker is set once more after a short delay. The callback checks
    // that the cell still exists and is still selected, since the player may have picked another
    // day meanwhile.
    if (shown_.todaysMonth && !records.Solved(today.year, today.month, today.day)) {
        engine::Ref<UIDate> todayCell = dateList[shown_.todayCell];
        Utils::WaitFor(
            kTodayMarkerSeconds,
            [this, todayCell] {
                if (todayCell && selectedDate.get() == todayCell.get()) todayCell->ShowMarker(true);
            },
            gameObject());
    }
    spdlog::info("daily: calendar shows {}: {} of {} days solved, crowns on [{}], platinum crown on {}, selected {}",
                 ym.Key(), solved, shown_.days, crowned,
                 shown_.best >= 0 ? std::to_string(shown_.cells[shown_.best].day) : std::string("none"),
                 pick && pick->day > 0 ? std::to_string(pick->day) : std::string("none"));
}

// Reached through the broadcast click message, so it ignores clicks while the screen is hidden,
// cells that are not in its own dateList, and days that cannot be played.
void UIDaily::SelectDate(UIDate* cell) {
    if (!Shown()) return;
    HideMedalTips();
    bool mine = false;
    for (const auto& ref : dateList) mine = mine || ref.get() == cell;
    if (!mine || !cell->clickable) return;
    if (UIDate* old = selectedDate.get(); old && old != cell) old->ShowMarker(false);
    selectedDate = engine::Ref<UIDate>(cell);
    cell->ShowMarker(true);
    // The crown animation sits on the animator's second layer. Layer count and state are checked
    // first, so an animator without them is left alone.
    if (engine::Animator* a = anim(); a && a->layerCount() > 1 && a->HasState(kCrownState, 1))
        a->Play(kCrownState, 1, 0);
    FillDayTexts(cell);
}

// Two sources are used: the icon follows the crown drawn on the cell, while the text and the
// buttons follow the stored score. They can differ during a crown award, when the cell's crown is
// hidden although the score is stored.
void UIDaily::FillDayTexts(UIDate* cell) {
    const bool crowned = cell->HasCrown();
    SetShown(uiDayStateIcon[0], !crowned);
    SetShown(uiDayStateIcon[1], true);
    SetShown(uiDayStateIcon[2], false);
    SetText(uiDayTitle, DayTitle(cell->month, cell->day));
    const bool solved = DataDaily::Get().GetScore(cell->year, cell->month, cell->day) > 0;
    SetText(uiDayState, StateText(solved));
    // One play button shows: replay for a solved day, play for today, the other for a past day.
    const engine::LocalDate today = engine::Clock::Current().LocalNow();
    // The whole date is compared, so the same day number on the previous month's page counts as a
    // past day.
    const bool isToday = cell->year == today.year && cell->month == today.month && cell->day == today.day;
    SetShown(uiReplayButton, solved);
    SetShown(uiPlayButton, !solved && isToday);
    SetShown(uiUnlockPlayButton, !solved && !isToday);
}

// ---------------------------------------------------------------------------------------------
// Pages, medal tips, the switch, play, help.

void UIDaily::SetPages(bool next) {
    // Exactly one page is marked as on. Both labels are rewritten from the calendar clock each
    // time, whichever month the grid shows.
    SetShown(uiPageNextOn, next);
    SetShown(uiPagePrvOn, !next);
    const NtpClient& clock = NtpClient::Get();
    for (const auto& [ref, ym] :
         {std::pair{uiPageButtonNext, clock.CurrentMonth()}, std::pair{uiPageButtonPrv, clock.PreviousMonth()}})
        if (engine::Button* b = ref.get())
            if (engine::GameObject* label = b->gameObject()->FindChild("Label"))
                if (auto* t = label->GetComponent<engine::Text>()) t->SetText(MonthName(ym.month));
}

// Jumps to the clock's current month instead of stepping from the shown one, so pressing it again
// stays on the same page. OnPagePrv does the same for the month before.
void UIDaily::OnPageNext() {
    const YearMonth month = NtpClient::Get().CurrentMonth();
    SetPages(true);
    ShowMonth(month.year, month.month);
}

void UIDaily::OnPagePrv() {
    const YearMonth month = NtpClient::Get().PreviousMonth();
    SetPages(false);
    ShowMonth(month.year, month.month);
}

void UIDaily::HideMedalTips() {
    for (const auto& tip : uiMedalTipBox) SetShown(tip, false);
}

void UIDaily::OnMedalTipClick(int medal) {
    if (medal < 0 || medal > 2) return;
    // Closing the tips first leaves at most one open.
    HideMedalTips();
    const UIDate* cell = selectedDate.get();
    // The selected cell's month is used when it has one; otherwise the month last laid out.
    const YearMonth ym = cell && cell->month > 0 ? YearMonth{cell->year, cell->month} : shown_.ym;
    const int solved = DataDaily::Get().GetCompleteCount(ym.year, ym.month);
    const Tip tip = MedalTip(medal, solved, ym.Days());
    SetShown(uiMedalTipBox[medal], true);
    SetText(uiMedalTipBoxStatus[medal], StateText(tip.solved));
    SetText(uiMedalTipBoxProgress[medal], tip.progress);
}

void UIDaily::OnNotificationChange(bool on) {
    HideMedalTips();
    GameSetting& setting = GameSetting::Get();
    // Nothing is saved or reported when the switch already agrees with the setting.
    if ((setting.notify == 1) == on) return;
    setting.notify = on ? 1 : 0;
    setting.Save();
    UmengEvent::UmengOnEvent(on ? UmengEvent::NOTIFICATION_ON : UmengEvent::NOTIFICATION_OFF);
}

// Starts the selected day in stages: an optional confirmation, then closing the screen, then the
// game from AfterClose. The date is copied at the click, so a later change of selection does not
// alter which day is played.
void UIDaily::OnPlay() {
    const UIDate* cell = selectedDate.get();
    if (!cell || !cell->clickable || cell->day <= 0) return;
    const engine::LocalDate date = DateOf(*cell);
    // confirmPlay may keep the callback and run it later, so it holds a reference that can be
    // tested instead of a bare pointer. If the screen is gone or hidden by then, nothing starts.
    engine::Ref<UIDaily> self(this);
    auto play = [self, date] {
        UIDaily* screen = self.get();
        if (!screen || !screen->Shown()) return;
        // Set before Close, because BeforeClose reads it to tell leaving for a game from a plain
        // close.
        screen->isMenuShow = true;
        screen->closeAction_ = [screen, date] {
            if (screen->hooks.startDailyGame) screen->hooks.startDailyGame(date);
        };
        screen->Close(true);
    };
    if (hooks.confirmPlay)
        hooks.confirmPlay(play);
    else
        play();
}

void UIDaily::OnInfo() {
    HideMedalTips();
    if (UIDailyInfo* info = uiDailyInfo.get()) info->Show(true);
}

// Layout 0 is portrait, any other value landscape. It is called by the layout message and also by
// BeforeShow, and may run while the screen is hidden, so the banner is only touched when the
// screen is shown.
void UIDaily::OnLayoutChanged(int layout) {
    Bind();
    const bool landscape = layout != 0;
    landscape_ = landscape;
    if (Shown()) {
        if (landscape && hooks.hideBanner) hooks.hideBanner();
        if (!landscape && hooks.showBanner) hooks.showBanner();
    }
    const Place& place = landscape ? landscapePlace : portraitPlace;
    if (engine::GameObject* panel = panelObj.get())
        if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(place.panel);
    if (engine::GameObject* block = calendarObj.get())
        if (auto* rect = block->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(place.calendar);
    // The crown area takes its dock's place, scale 1 (it stays the panel's child, so the screen's
    // animation finds it by the same path in both layouts).
    engine::GameObject* area = crownObj.get();
    // The docks are placeholders: the crown area copies their rectangle and is not moved under
    // them.
    engine::GameObject* dock = (landscape ? objBoxParent : boesParent).get();
    auto* to = area ? area->GetComponent<engine::RectTransform>() : nullptr;
    const auto* from = dock ? dock->GetComponent<engine::RectTransform>() : nullptr;
    if (!to || !from) return;
    // Position and size are measured against anchors and pivot, so these values are taken over
    // together; copying the position alone would put the area elsewhere.
    to->SetAnchors(from->anchorMin(), from->anchorMax());
    to->SetPivot(from->pivot());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetSizeDelta(from->sizeDelta());
    area->transform()->SetLocalScale({1, 1, 1});
    FitToCanvas();
}

// ---------------------------------------------------------------------------------------------
// Showing, closing and the awards.

void UIDaily::BeforeShow() {
    Bind();
    if (hooks.hideBanner) hooks.hideBanner();
    if (UIDaily30GetCrown* panel = uiGetCrown.get()) panel->Close(false);
    if (UIDaily30GetMedal* panel = uiGetMedal.get()) panel->Hide();
    // Drops an action left from an earlier showing, so closing this time cannot start an old game
    // or callback.
    closeAction_ = nullptr;
    const UIControl* root = UIControl::Instance;
    OnLayoutChanged(root ? root->currentOrientation() : 0);
    if (engine::Toggle* t = uiCheckToggle.get()) {
        // The setting may have changed since Bind, so the switch is brought up to date, again
        // without triggering OnNotificationChange.
        t->SetIsOnWithoutNotify(GameSetting::Get().notify == 1);
    }
    const DataDaily& records = DataDaily::Get();
    const YearMonth current = NtpClient::Get().CurrentMonth();
    // Starts from the current month and prefers the one shown earlier in this run; 0 in either
    // field means there was none.
    YearMonth month = current;
    if (records.showingMonth != 0 && records.showingYear != 0)
        month = YearMonth{records.showingYear, records.showingMonth};
    SetPages(month == current);
    ShowMonth(month.year, month.month);
    if (hooks.beforeShow) hooks.beforeShow();
}

void UIDaily::AfterShow() {
    if (!pendingAward_) return;
    // The award is taken out before it runs, so it plays once and an ordinary later showing has
    // none. The member is set to null explicitly because a moved-from std::function has no
    // specified content.
    auto award = std::move(pendingAward_);
    pendingAward_ = nullptr;
    award();
}

void UIDaily::BeforeClose() {
    if (hooks.showBanner) hooks.showBanner();
    // Reported only for a close without a game; OnPlay has set isMenuShow when one is about to
    // start.
    if (!isMenuShow && hooks.closedWithoutGame) hooks.closedWithoutGame();
}

void UIDaily::AfterClose() {
    isMenuShow = false;
    if (!closeAction_) return;
    // Moved to a local and cleared first, so the action can show this screen again or set a new
    // closeAction_ without that being wiped afterwards.
    auto action = std::move(closeAction_);
    closeAction_ = nullptr;
    action();
}

// The award is stored before Show, since AfterShow is what picks it up once the screen is open.
void UIDaily::RunAward(std::function<void()> award) {
    pendingAward_ = std::move(award);
    Show(true);
}

// Plays in steps: the day's crown is hidden and the crown panel opens; after kAwardSeconds the
// panel closes and the cell plays its crown; after kRedrawSeconds the month is drawn again from
// the stored scores.
void UIDaily::ShowUIDailyWinCrownAni(const engine::LocalDate& date, bool topScore, std::function<void()> callback) {
    RunAward([this, date, topScore] {
        if (UIDate* cell = CellOf(date.year, date.month, date.day)) cell->ShowCrown(false, false);
        if (UIDaily30GetCrown* panel = uiGetCrown.get()) panel->Show(true);
        Utils::WaitFor(
            kAwardSeconds,
            [this, date, topScore] {
                if (UIDaily30GetCrown* panel = uiGetCrown.get()) panel->Close(true);
                // The player may have turned the page during the wait; then the cell animation is
                // skipped and the redraw below uses the month now shown.
                if (shown_.ym == YearMonth{date.year, date.month})
                    if (UIDate* cell = CellOf(date.year, date.month, date.day)) {
                        spdlog::info("daily: {} day {} is awarded the {}", shown_.ym.Key(), date.day,
                                     topScore ? "platinum crown" : "crown");
                        cell->PlayGetCrown(topScore);
                    }
                Utils::WaitFor(
                    kRedrawSeconds, [this] { ShowMonth(shown_.ym.year, shown_.ym.month); }, gameObject());
            },
            gameObject());
    });
    // Stored after RunAward, because BeforeShow clears closeAction_ and would discard a callback
    // set earlier. AfterClose runs it.
    closeAction_ = std::move(callback);
}

// Follows the same timing as the crown award, but without a cell animation: the medal panel shows,
// hides after kAwardSeconds, and the month is redrawn after kRedrawSeconds.
void UIDaily::ShowUIDailyWinMedalAni(int days, std::function<void()> callback) {
    RunAward([this, days] {
        spdlog::info("daily: {} solved days are awarded medal {}", days, MedalOfDays(days));
        if (UIDaily30GetMedal* panel = uiGetMedal.get()) panel->ShowMedal(MedalOfDays(days));
        Utils::WaitFor(
            kAwardSeconds,
            [this] {
                if (UIDaily30GetMedal* panel = uiGetMedal.get()) panel->Hide();
                Utils::WaitFor(
                    kRedrawSeconds, [this] { ShowMonth(shown_.ym.year, shown_.ym.month); }, gameObject());
            },
            gameObject());
    });
    // Set last for the same reason as in the crown award: showing the screen clears this member.
    closeAction_ = std::move(callback);
}

}  // namespace VantorGame
