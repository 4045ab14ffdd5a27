// The daily calendar: the month grid, what can be chosen, the crowns, the medal tips, the pages and the month kept between openings.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "daily/DailyComponents.h"
#include "daily/DataDaily.h"
#include "daily/NtpClient.h"
#include "daily/UIDaily.h"
#include "daily/UIDailyInfo.h"
#include "daily/UIDate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "presentation/MessageDefine.h"
#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

// Goes through a day stamp so that the fields beyond year, month and day, such as dayOfYear, come
// from the clock as well.
engine::LocalDate Day(int y, int m, int d) { return engine::Clock::DateOf(engine::Clock::DayStamp(y, m, d)); }

// The days of a laid-out month by cell, and the rows the month takes.
int RowsUsed(const UIDaily::Month& m) {
    int last = 0;
    for (int i = 0; i < UIDaily::kCells; ++i)
        if (m.cells[i].day > 0) last = i;
    // Cells run row by row, so the last used one decides. A month of 31 days from column 6 ends in
    // cell 36, and 36 / 7 + 1 gives six rows.
    return last / UIDaily::kColumns + 1;
}

TEST(UIDailyLayout, TheMonthStartsInItsWeekdayColumnAndTakesItsRows) {
    struct Case {
        const char* what;
        YearMonth ym;
        int first, rows;
    };
    const std::vector<Case> cases = {
        {"31 days from a Saturday reach the sixth row", {2026, 8}, 6, 6},
        {"February of a common year from a Sunday fills four rows", {2026, 2}, 0, 4},
        {"a leap February from a Tuesday", {2028, 2}, 2, 5},
        {"31 days from a Friday need the sixth row", {2027, 1}, 5, 6},
        {"30 days from a Friday end on the fifth row", {2029, 6}, 5, 5},
    };
    // Today lies in another month, so every day of these can be played.
    const engine::LocalDate today = Day(2030, 10, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A score of 0 means unsolved, so here the whole month is still open.
        const UIDaily::Month m = UIDaily::Layout(c.ym, today, [](int) { return 0; });
        EXPECT_EQ(m.first, c.first);
        EXPECT_EQ(RowsUsed(m), c.rows);
        const int days = c.ym.Days();
        // Cells before the first day and after the last keep day 0 and cannot be clicked. The loop
        // covers the whole grid, so a day spilling over from a neighbouring month would be
        // noticed.
        for (int i = 0; i < UIDaily::kCells; ++i) {
            const bool inMonth = i >= c.first && i < c.first + days;
            EXPECT_EQ(m.cells[i].day, inMonth ? i - c.first + 1 : 0) << "cell " << i;
            EXPECT_EQ(m.cells[i].clickable, inMonth) << "cell " << i;
        }
        // The selection is a cell, not a day: for August 2026 it is 6 + 31 - 1 = 36.
        EXPECT_EQ(m.selected, c.first + days - 1) << "the last unsolved day is selected";
    }
}

TEST(UIDailyLayout, DaysAfterTodayShowTheirNumberButCannotBeChosen) {
    // 10 March 2026, a Tuesday; 1 March is a Sunday (cell 0).
    const engine::LocalDate today = Day(2026, 3, 10);
    std::map<int, int> scores = {{10, 0}};
    // Captures the map by reference, so the score changed further down reaches the second layout.
    // Asking count first keeps the lookup from adding entries.
    auto scoreOf = [&scores](int day) { return scores.count(day) ? scores[day] : 0; };
    UIDaily::Month m = UIDaily::Layout({2026, 3}, today, scoreOf);
    ASSERT_TRUE(m.todaysMonth);
    EXPECT_EQ(m.todayCell, 9);
    // Day d sits in cell d - 1 only because this month starts in cell 0. The days tried are the
    // first, the one before today and today itself.
    for (int day : {1, 9, 10}) {
        EXPECT_TRUE(m.cells[day - 1].clickable) << day;
        EXPECT_TRUE(m.cells[day - 1].playable) << day;
    }
    // The day right after today and the last of the month, the two ends of the range that is
    // closed.
    for (int day : {11, 31}) {
        EXPECT_EQ(m.cells[day - 1].day, day) << "its number shows";
        EXPECT_FALSE(m.cells[day - 1].clickable) << day;
        EXPECT_FALSE(m.cells[day - 1].playable) << day;
    }
    EXPECT_EQ(m.selected, 9) << "today is the last unsolved playable day";

    scores[10] = 300;  // today solved: the day before is selected
    m = UIDaily::Layout({2026, 3}, today, scoreOf);
    EXPECT_EQ(m.selected, 8);

    // The same month a year later compares month numbers only: March is today's month.
    m = UIDaily::Layout({2027, 3}, today, [](int) { return 0; });
    EXPECT_TRUE(m.todaysMonth);
    // Cell first + 10 holds the 11th, one day after today's day number, so it is closed although
    // the year is another one.
    EXPECT_FALSE(m.cells[m.first + 10].clickable);
}

// Days 3 and 7 share the best score of 500, and day 3 must win. Its cell is first + 2, because day
// 1 sits in cell first.
TEST(UIDailyLayout, ThePlatinumCrownGoesToTheEarliestOfEqualBestScores) {
    const std::map<int, int> scores = {{3, 500}, {5, 300}, {7, 500}, {12, 480}};
    const UIDaily::Month m = UIDaily::Layout({2025, 3}, Day(2025, 5, 1), [&scores](int day) {
        auto it = scores.find(day);
        return it == scores.end() ? 0 : it->second;
    });
    const int first = m.first;
    ASSERT_EQ(m.best, first + 2);
    EXPECT_TRUE(m.cells[first + 2].platinum);
    // The two crowns exclude each other: the best day shows the platinum one in place of the
    // ordinary one.
    EXPECT_FALSE(m.cells[first + 2].crown);
    int platinum = 0;
    // Counts over the whole grid, so that a second platinum crown on the equal score of day 7
    // would be found.
    for (const auto& c : m.cells) platinum += c.platinum ? 1 : 0;
    EXPECT_EQ(platinum, 1);
    for (int day : {5, 7, 12}) EXPECT_TRUE(m.cells[first + day - 1].crown) << day;
    EXPECT_FALSE(m.cells[first + 3].crown) << "an unsolved day has none";
}

// Scores rise with the day, from 101 to 128, so the best cell is the month's last. With no
// unsolved day to offer, the layout reports -1 and leaves it to the screen what stays selected.
TEST(UIDailyLayout, EveryPlayableDaySolvedLeavesNoNewSelection) {
    const UIDaily::Month m = UIDaily::Layout({2026, 2}, Day(2026, 3, 1), [](int day) { return 100 + day; });
    EXPECT_EQ(m.selected, -1);
    EXPECT_EQ(m.best, m.first + 27) << "the highest score, the 28th";
}

TEST(UIDailyTips, MedalTipsCapTheCountAtTheTargetAndColourTheState) {
    struct Case {
        int medal, solved, days;
        bool reached;
        const char* progress;
    };
    // The first two medals ask for 10 and 20 solved days, the third for every day of the month. So
    // 28 solved days earn the third in a month of 28, while 29 of 31 do not. Solved days beyond
    // the target are not shown: 12 of 10 reads as 10 / 10.
    const std::vector<Case> cases = {
        {0, 9, 31, false, "9 / 10"},  {0, 12, 31, true, "10 / 10"}, {1, 19, 30, false, "19 / 20"},
        {1, 20, 28, true, "20 / 20"}, {2, 28, 28, true, "28 / 28"}, {2, 29, 31, false, "29 / 31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.medal) + ": " + c.progress);
        const UIDaily::Tip tip = UIDaily::MedalTip(c.medal, c.solved, c.days);
        EXPECT_EQ(tip.solved, c.reached);
        EXPECT_EQ(tip.progress, c.progress);
    }
    // Only the colour tag at the start and the closing tag are checked, so the words between them
    // may change with the language.
    EXPECT_EQ(UIDaily::StateText(false).rfind("[ff6b6b]", 0), 0u) << UIDaily::StateText(false);
    EXPECT_EQ(UIDaily::StateText(true).rfind("[17b146]", 0), 0u) << UIDaily::StateText(true);
    EXPECT_TRUE(UIDaily::StateText(true).ends_with("[-]"));
}

// The calendar made from its templates, on a test clock.
class UIDailyScreen : public fhtest::SavedDataRun {
protected:
    // The templates are held in an optional so that they are made here, after the base class has
    // set up its run, and not when the fixture is constructed.
    void SetUp() override {
        SavedDataRun::SetUp();
        templates_.emplace({RegisterDailyComponents});
    }
    // Undoes SetUp in reverse order. The message listeners go first, while the templates and the
    // run are still there; the base class comes last.
    void TearDown() override {
        Messenger::Cleanup();
        templates_.reset();
        SavedDataRun::TearDown();
    }
    // Builds a calendar on a canvas of its own, sized in layout units. The log check catches
    // template problems that would still leave a usable pointer. The checks here do not stop the
    // test, so callers must assert that the result is not null.
    UIDaily* Make(engine::Vector2 canvasSize = {720, 1280}) {
        engine::GameObject* canvas = engine::GameObject::CreateRect("Canvas");
        canvas->GetComponent<engine::RectTransform>()->SetSizeDelta(canvasSize);
        UIDaily* screen = UIDialog::Create<UIDaily>(canvas);
        EXPECT_NE(screen, nullptr);
        EXPECT_FALSE(log.Has("template")) << log.Text();
        return screen;
    }
    // Advances the running application by n frames of 0.1 s; the five frames used after a close
    // give its animation half a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Application::Instance()->Frame(0.1f);
    }
    // A missing label gives its own text, so it cannot pass for an empty title.
    static std::string TitleOf(const UIDaily& s) { return s.uiTitle ? s.uiTitle->text() : std::string("(none)"); }

    LogCapture log;

private:
    std::optional<fhtest::SourceTemplates> templates_;
};

// The selected day reads as each language writes a date, not as the month's title and a number.
TEST_F(UIDailyScreen, TheSelectedDayReadsAsTheLanguageWritesADate) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "December 24"},     {"German", "24. Dezember"},        {"French", "24 décembre"},
        {"Spanish", "24 de diciembre"}, {"Russian", "24 декабря"},         {"Japanese", "12月24日"},
        {"Korean", "12월 24일"},        {"ChineseSimplified", "12月24日"},
    };
    Localization::Reload();
    // Connects the date texts to the language table for this test. The call with nullptr at the
    // end takes the source away again, so it does not carry over into other tests.
    Utils::SetLocalizationSource(&Localization::Get);
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        Localization::Table().SetCurrentLanguage(language);
        EXPECT_EQ(UIDaily::DayTitle(12, 24), text);
    }
    Localization::Table().SetCurrentLanguage("English");
    // There is no month 13; the result is an empty text, not a wrong date.
    EXPECT_EQ(UIDaily::DayTitle(13, 1), "");
    Utils::SetLocalizationSource(nullptr);
}

TEST_F(UIDailyScreen, ThePreviousPageOfJanuaryIsDecemberAndTheScreenReopensOnTheMonthShownLast) {
    SetLocalDate(2027, 1, 15);
    // The calendar clock keeps its reading until a sync, so setting the date alone would leave the
    // screen on the month read before.
    NtpClient::Instance()->StartSyncTime();
    UIDaily* screen = Make();
    ASSERT_NE(screen, nullptr);
    screen->Show(false);
    EXPECT_EQ(screen->shownMonth().ym, (YearMonth{2027, 1}));
    EXPECT_FALSE(TitleOf(*screen).empty());

    screen->OnPagePrv();
    EXPECT_EQ(screen->shownMonth().ym, (YearMonth{2026, 12}));
    // Paging also writes the month into DataDaily, with the year stepping back together with the
    // change from January to December.
    EXPECT_EQ(DataDaily::Instance()->showingYear, 2026);
    EXPECT_EQ(DataDaily::Instance()->showingMonth, 12);
    EXPECT_TRUE(log.Has("daily: calendar shows 2026_12")) << log.Text();
    const std::string december = TitleOf(*screen);

    // The same screen object is closed and shown again, so this checks that Show does not jump
    // back to the clock's month.
    screen->Close(false);
    screen->Show(false);
    EXPECT_EQ(screen->shownMonth().ym, (YearMonth{2026, 12})) << "the month shown last, not the current one";
    EXPECT_EQ(TitleOf(*screen), december);
    ASSERT_TRUE(screen->uiPagePrvOn && screen->uiPageNextOn);
    EXPECT_TRUE(screen->uiPagePrvOn->activeSelf()) << "the previous page's look stays active";
    EXPECT_FALSE(screen->uiPageNextOn->activeSelf());

    screen->OnPageNext();
    EXPECT_EQ(screen->shownMonth().ym, (YearMonth{2027, 1}));
}

TEST_F(UIDailyScreen, PlayClosesTheScreenAndThenStartsTheSelectedDay) {
    SetLocalDate(2026, 3, 10);
    NtpClient::Instance()->StartSyncTime();
    // Solving today moves the opening selection to the 9th, the last unsolved day that can be
    // played.
    DataDaily::Instance()->SetTodayScore(2026, 3, 10, 250);
    UIDaily* screen = Make();
    ASSERT_NE(screen, nullptr);
    std::vector<engine::LocalDate> started;
    bool closedWithout = false;
    // The two hooks record the two ways out of the screen: one receives the date to play, the
    // other is called when the player leaves without a game.
    screen->hooks.startDailyGame = [&started](const engine::LocalDate& d) { started.push_back(d); };
    screen->hooks.closedWithoutGame = [&closedWithout] { closedWithout = true; };
    screen->Show(false);
    ASSERT_TRUE(screen->selectedDate);
    EXPECT_EQ(screen->selectedDate->day, 9) << "today is solved: the day before";
    ASSERT_NE(screen->CellOf(2026, 3, 10), nullptr);
    EXPECT_TRUE(screen->CellOf(2026, 3, 10)->HasCrown());

    // A day after today is not taken; an earlier one is.
    Messenger::Broadcast<UIDate*>(UIDate::kClickMessage, screen->CellOf(2026, 3, 11));
    EXPECT_EQ(screen->selectedDate->day, 9);
    Messenger::Broadcast<UIDate*>(UIDate::kClickMessage, screen->CellOf(2026, 3, 2));
    EXPECT_EQ(screen->selectedDate->day, 2);

    // Hidden first, so that the check after the click proves that the click opened it.
    screen->uiMedalTipBox[0]->SetActive(false);
    screen->OnMedal0TipClick();
    EXPECT_TRUE(screen->uiMedalTipBox[0]->activeSelf());
    // Only 10 March has a score, so one day counts towards the first medal's ten.
    EXPECT_EQ(screen->uiMedalTipBoxProgress[0]->text(), "1 / 10");

    screen->OnPlay();
    // The hook's result is read only after these frames, because the game starts once the screen
    // has finished closing.
    Frames(5);  // the closing animation
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(closedWithout) << "closing to play is not closing without a game";
    EXPECT_FALSE(screen->isMenuShow);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].year, 2026);
    EXPECT_EQ(started[0].month, 3);
    EXPECT_EQ(started[0].day, 2);
    // Counted from 1: 31 days of January, 28 of February and 2 of March make 61.
    EXPECT_EQ(started[0].dayOfYear, 61) << "the day's deal is chosen by its day of the year";

    // The second round leaves by the close button: now the other hook has to fire, and the list of
    // started games must stay at one entry.
    screen->Show(false);
    screen->OnClose();
    Frames(5);
    EXPECT_TRUE(closedWithout);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(UIDailyScreen, TheReminderSwitchIsStoredAndTheHelpPagesWrapAround) {
    UIDaily* screen = Make();
    ASSERT_NE(screen, nullptr);
    screen->Show(false);
    ASSERT_TRUE(screen->uiCheckToggle);
    EXPECT_TRUE(screen->uiCheckToggle->isOn()) << "the reminder is on by default";
    screen->uiCheckToggle->SetIsOn(false);
    EXPECT_EQ(GameSetting::Instance()->notify, 0);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("notify", -1), 0);

    ASSERT_TRUE(screen->uiDailyInfo);
    UIDailyInfo& help = *screen->uiDailyInfo.get();
    const int pages = static_cast<int>(help.pages.size());
    ASSERT_GE(pages, 2);
    screen->OnInfo();
    EXPECT_EQ(help.index, 0);
    help.OnPrev();
    EXPECT_EQ(help.index, pages - 1) << "previous on the first page goes to the last";
    help.OnNext();
    EXPECT_EQ(help.index, 0) << "next on the last page goes to the first";
    // Starting from page 0, pages - 1 steps reach the last page and leave the help open; one more
    // continue is what closes it.
    for (int i = 1; i < pages; ++i) help.OnContinue();
    EXPECT_EQ(help.index, pages - 1);
    EXPECT_TRUE(help.gameObject()->activeSelf());
    help.OnContinue();
    Frames(5);
    // Closing through the last page's continue puts the help back on its first page.
    EXPECT_EQ(help.index, 0);
    EXPECT_FALSE(help.gameObject()->activeSelf()) << "continue on the last page closes the help";
    // Turns the page while the help is hidden. OnInfo then has to open it on page 1, which shows
    // that opening does not reset the index.
    help.OnNext();
    screen->OnInfo();
    EXPECT_EQ(help.index, 1) << "the page is kept between openings";

    Restart();  // the screen goes with the run
    EXPECT_EQ(GameSetting::Instance()->notify, 0) << "the switch is read back in the next run";
}

TEST_F(UIDailyScreen, ASelectionLeftOnACellThatHoldsNoPlayableDayFallsBackToTheLastPlayableDay) {
    // 31 March is selected (unsolved); February has no 31st, and every day of it is solved.
    SetLocalDate(2026, 3, 31);
    NtpClient::Instance()->StartSyncTime();
    // Gives every February day a score above 0, so the layout of that month has no unsolved day to
    // select.
    for (int day = 1; day <= 28; ++day) DataDaily::Instance()->SetTodayScore(2026, 2, day, 100 + day);
    UIDaily* screen = Make();
    ASSERT_NE(screen, nullptr);
    screen->Show(false);
    ASSERT_TRUE(screen->selectedDate);
    EXPECT_EQ(screen->selectedDate->day, 31);
    // Both months start in cell 0, so the selected 31 March is cell 30, while February ends in
    // cell 27. The old cell now holds no day and the layout offers -1, so the screen has to pick
    // the 28th itself.
    screen->OnPagePrv();
    ASSERT_TRUE(screen->selectedDate);
    EXPECT_EQ(screen->selectedDate->month, 2);
    EXPECT_EQ(screen->selectedDate->day, 28);
    EXPECT_TRUE(screen->selectedDate->clickable);
}

// The lower-left and upper-right world corners of an object's rectangle.
std::pair<engine::Vector3, engine::Vector3> CornersOf(const engine::GameObject* object) {
    engine::Vector3 c[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    // Of the four corners, entries 0 and 2 are the diagonal pair, enough to describe a rectangle
    // that is not rotated.
    return {c[0], c[2]};
}

TEST_F(UIDailyScreen, ThePanelFitsEveryScreenShapeAndTheBackdropCoversTheCanvas) {
    SetLocalDate(2026, 12, 24);
    NtpClient::Instance()->StartSyncTime();
    struct Case {
        const char* what;
        engine::Vector2 canvas;
        int layout;
        bool fullSize;  // the panel keeps its template size
    };
    // Each canvas is given in layout units, with 0 for portrait and 1 for landscape. Only the two
    // shapes nearest to a square, 3:4 and 4:3, are expected to shrink the panel.
    const std::vector<Case> cases = {
        {"9:21 portrait", {720, 1680}, 0, true},  {"9:16 portrait", {720, 1280}, 0, true},
        {"3:4 portrait", {720, 960}, 0, false},   {"16:9 landscape", {1280, 720}, 1, true},
        {"21:9 landscape", {1680, 720}, 1, true}, {"4:3 landscape", {1240, 930}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIDaily* screen = Make(c.canvas);
        ASSERT_NE(screen, nullptr);
        screen->Show(false);
        // Sent after Show, so the open screen has to rearrange itself for the orientation; the
        // measurements below are of that result.
        Messenger::Broadcast<int>(MessageDefine::UI_LAYOUT_CHANGED, c.layout);
        const engine::GameObject* canvas = screen->gameObject()->transform()->parent()->gameObject();
        const auto [lo, hi] = CornersOf(canvas);
        const auto [backLo, backHi] = CornersOf(screen->gameObject());
        // The screen's root object is the backdrop: all four of its edges must meet the canvas's
        // to within half a unit.
        EXPECT_NEAR(backLo.x, lo.x, 0.5f);
        EXPECT_NEAR(backLo.y, lo.y, 0.5f);
        EXPECT_NEAR(backHi.x, hi.x, 0.5f);
        EXPECT_NEAR(backHi.y, hi.y, 0.5f);
        ASSERT_TRUE(screen->panelObj);
        const auto [panelLo, panelHi] = CornersOf(screen->panelObj.get());
        // Half a unit less than the real margin, as allowance for rounding in the world corners.
        const float m = UIDaily::kFitMargin - 0.5f;
        EXPECT_GE(panelLo.x, lo.x + m);
        EXPECT_GE(panelLo.y, lo.y + m);
        EXPECT_LE(panelHi.x, hi.x - m);
        EXPECT_LE(panelHi.y, hi.y - m);
        const engine::Vector2 full = c.layout ? screen->landscapePlace.panel : screen->portraitPlace.panel;
        // Compares two truths, so it fails both when a panel shrinks without need and when one
        // that should shrink keeps its full height.
        EXPECT_EQ(std::abs(panelHi.y - panelLo.y - full.y) < 0.5f, c.fullSize) << panelHi.y - panelLo.y;
        // Removes the canvas with the screen on it and runs a frame before the next case builds
        // its own, so the cases do not pile up in the scene.
        engine::GameObject::Destroy(screen->gameObject()->transform()->parent()->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace VantorGame
