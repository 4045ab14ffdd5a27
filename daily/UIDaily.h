// The daily-challenge calendar: a month of day cells with crowns, the month's progress and medals, and the way to play a day.
#pragma once

// It shows the calendar clock's month (the "next" page) or the month before it (the "previous"
// page), and again the month shown last in this run when it opens. Solved days wear a crown, the
// month's best day (the earliest of equal best scores) the platinum crown; days after today cannot
// be chosen. Drawing a month selects its last unsolved playable day; when every playable day is
// solved the selection stays, or falls back to the last playable day when the old one is no
// longer a day that can be played. The play buttons close the screen and then start the selected
// day's challenge.
//
// Parts are found by name (see "Prefabs/UIDaily"); the 42 cells are made from "Prefabs/UIDailyDate"
// (a bare cell when that template is missing) under "Panel/Calendar/Grid", row by row at steps of
// kCellStep. On every "ui_layout_changed" the crown area "Panel/CrownArea" takes the place of the
// dock "Panel/DockPortrait" or "Panel/DockLandscape", and the panel's size and the calendar block's
// place follow the template settings "portrait" and "landscape". On a canvas too small for the
// panel (a 3:4 portrait screen) the whole screen is scaled down as every dialog is (UIDialog's
// fitPanel, here "Panel").
//
// The game is reached through hooks (an empty hook does nothing): this library sits below the
// game's controller and the progress record.

#include <array>
#include <functional>
#include <string>

#include "daily/YearMonth.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/Messenger.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace VantorGame {

class UIDate;
class UIDaily30GetCrown;
class UIDaily30GetMedal;
class UIDailyInfo;

class UIDaily : public UIDialog {
public:
    static constexpr int kCells = 42;
    static constexpr int kColumns = 7;
    static constexpr float kProgressWidth = 395.67f;
    static constexpr engine::Vector2 kCellStep{80, -70};
    static constexpr const char* kCellTemplate = "UIDailyDate";
    static constexpr const char* kSolvedColor = "17b146";
    static constexpr const char* kUnsolvedColor = "ff6b6b";  // a light red: at least 4.5:1 on the panel
    static constexpr const char* kCrownState = "Crown";      // the screen's animator, layer 1
    static constexpr float kAwardSeconds = 3;
    static constexpr float kRedrawSeconds = 1;
    static constexpr float kTodayMarkerSeconds = 0.1f;

    // What a month looks like, before anything is drawn.
    struct Cell {
        int day = 0;  // 0: a blank cell before the first or after the last day
        bool clickable = false;
        bool playable = false;
        bool crown = false;
        bool platinum = false;
    };
    struct Month {
        YearMonth ym;
        int first = 0;  // weekday of the 1st, 0 Sunday .. 6 Saturday
        int days = 0;
        bool todaysMonth = false;
        int todayCell = 0;  // today's cell in today's month, else the last day's
        int selected = -1;  // the last unsolved playable day; -1 when every playable day is solved
        int best = -1;      // the platinum crown's cell, -1 without a solved day
        std::array<Cell, kCells> cells{};
    };
    // Only the month numbers of ym and today are compared, as the calendar's two pages are never
    // a year apart.
    static Month Layout(YearMonth ym, const engine::LocalDate& today, const std::function<int(int day)>& scoreOf);
    static int FirstWeekday(YearMonth ym);

    // A medal tip: the state and the "n / target" progress, n capped at the target.
    struct Tip {
        bool solved = false;
        std::string progress;
    };
    static Tip MedalTip(int medal, int solvedDays, int daysInMonth);
    // The localized "solved" or "unsolved" in its colour.
    static std::string StateText(bool solved);
    // The month's full name in the current language.
    static std::string MonthName(int month);
    // A day of a month as the language writes a date ("December 24", "24 декабря", "12月24日").
    static std::string DayTitle(int month, int day);
    // The medal awarded for the month's solved-day count: 0 for 10, 1 for 20, 2 for every day.
    static int MedalOfDays(int days) { return days == 10 ? 0 : days == 20 ? 1 : 2; }

    engine::Ref<engine::Text> uiTitle, uiDayTitle, uiDayState, uiAllWinTimes, uiTotalDays;
    engine::Ref<engine::Button> uiPageButtonNext, uiPageButtonPrv;
    engine::Ref<engine::GameObject> uiPageNextOn, uiPagePrvOn;  // the two pages' active looks
    engine::Ref<engine::Button> uiPlayButton, uiUnlockPlayButton, uiReplayButton;
    engine::Ref<engine::Button> uiCloseButton, uiInfoButton;
    engine::Ref<engine::Toggle> uiCheckToggle;
    engine::Ref<engine::RectTransform> uiProgress;
    std::array<engine::Ref<engine::GameObject>, 3> uiDayStateIcon;
    std::array<engine::Ref<engine::GameObject>, 3> uiMedalTipBox;
    std::array<engine::Ref<engine::Text>, 3> uiMedalTipBoxStatus, uiMedalTipBoxProgress;
    std::array<engine::Ref<engine::GameObject>, 3> uiMedalGot;  // the medal icons' won looks
    std::array<engine::Ref<UIDate>, kCells> dateList;
    engine::Ref<UIDate> selectedDate;
    engine::Ref<UIDaily30GetCrown> uiGetCrown;
    engine::Ref<UIDaily30GetMedal> uiGetMedal;
    engine::Ref<UIDailyInfo> uiDailyInfo;
    engine::Ref<engine::GameObject> crownObj, boesParent, objBoxParent, calendarObj, panelObj;
    bool isMenuShow = false;

    // The panel's size and the calendar block's place for one layout.
    struct Place {
        engine::Vector2 panel{680, 1120};
        engine::Vector2 calendar{0, -20};
    };
    Place portraitPlace, landscapePlace{{1240, 680}, {-305, -30}};

    struct Hooks {
        std::function<void()> showBanner, hideBanner;
        std::function<void()> beforeShow;  // the progress record's sign-in streak of a new player
        std::function<void(const engine::LocalDate&)> startDailyGame;
        // Closing without a game: the controller opens the new-game menu after the victory screen.
        std::function<void()> closedWithoutGame;
        // Play: the game asks first when a game in progress would be given up, and calls play
        // only on a yes; without the hook the day is played at once.
        std::function<void(std::function<void()> play)> confirmPlay;
    } hooks;

    // Finds the parts, makes the cells and starts listening; the template calls it once its tree exists.
    void Bind();
    void OnDestroy() override;

    void ShowMonth(int year, int month);
    void SelectDate(UIDate* cell);
    void OnPageNext();
    void OnPagePrv();
    void OnMedal0TipClick() { OnMedalTipClick(0); }
    void OnMedal1TipClick() { OnMedalTipClick(1); }
    void OnMedal2TipClick() { OnMedalTipClick(2); }
    void OnMedalTipClick(int medal);
    void HideMedalTips();
    void OnNotificationChange(bool on);
    void OnPlay();
    void OnClose() { Close(true); }
    void OnInfo();
    void OnLayoutChanged(int layout);

    // Opens the screen and, once it has shown, plays the award; callback runs after it closes.
    void ShowUIDailyWinCrownAni(const engine::LocalDate& date, bool topScore, std::function<void()> callback);
    void ShowUIDailyWinMedalAni(int days, std::function<void()> callback);

    // The cell showing that date, or nullptr.
    UIDate* CellOf(int year, int month, int day) const;
    const Month& shownMonth() const { return shown_; }

protected:
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;

private:
    void MakeCells();
    void FillDayTexts(UIDate* cell);
    void SetPages(bool next);
    void RunAward(std::function<void()> award);
    bool Shown() const;

    bool bound_ = false;
    bool listening_ = false;
    bool landscape_ = false;
    Month shown_;
    std::function<void()> closeAction_;
    std::function<void()> pendingAward_;
    BusListener<UIDate*> clickListener_{this, [this](UIDate* cell) { SelectDate(cell); }};
    BusListener<int> layoutListener_{this, [this](int layout) { OnLayoutChanged(layout); }};
};

}  // namespace VantorGame
