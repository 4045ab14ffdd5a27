// The victory screen's booking of a win, its award choice and its theme progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/DataDaily.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "stats/ScoreStats.h"
#include "stats/Stats.h"
#include "stats/TotalStats.h"
#include "stats/UIGameWin.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {
namespace {

using Kind = UIGameWin::Award::Kind;

// One row of input and expected result for ChooseAward. solvedDays is the month's count before
// this win, so a medal's days is one more. Normal games have no month and pass 0 for both counts.
struct AwardCase {
    const char* what;
    bool daily, solvedBefore;
    int solvedDays, daysInMonth;
    bool windowGrew;
    Kind kind;
    int days;
};

// A newly solved day earns a medal when the new count is 10, 20 or the length of the month,
// otherwise a crown. For a normal game or a day solved before, windowGrew decides between nothing,
// where confirm only closes the screen, and none, where it opens the calendar.
TEST(UIGameWinAward, MedalsAtTenTwentyAndEveryDayOfMonthsOfEachLength) {
    const std::vector<AwardCase> cases = {
        {"9 solved days become 10: medal", true, false, 9, 31, false, Kind::medal, 10},
        {"19 become 20: medal", true, false, 19, 30, true, Kind::medal, 20},
        {"every day of February of a common year", true, false, 27, 28, false, Kind::medal, 28},
        {"every day of February of a leap year", true, false, 28, 29, false, Kind::medal, 29},
        {"every day of a 30-day month", true, false, 29, 30, false, Kind::medal, 30},
        {"every day of a 31-day month", true, false, 30, 31, false, Kind::medal, 31},
        {"27 of 29 days is a crown", true, false, 26, 29, false, Kind::crown, 0},
        {"the 11th day is a crown", true, false, 10, 31, false, Kind::crown, 0},
        {"a day solved before gives nothing new", true, true, 12, 31, false, Kind::none, 0},
        {"a day solved before on a window day closes only", true, true, 12, 31, true, Kind::nothing, 0},
        {"a normal game that adds a window day", false, false, 0, 0, true, Kind::nothing, 0},
        {"a normal game on a day that had a win", false, false, 0, 0, false, Kind::none, 0},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixed true is the top score flag. It does not alter the kind expected in a row, and
        // a crown carries it on in its award.
        const auto a = UIGameWin::ChooseAward(c.daily, c.solvedBefore, c.solvedDays, c.daysInMonth, true, c.windowGrew);
        EXPECT_EQ(a.kind, c.kind);
        // The number of days is compared for medals only, as the other kinds have no expected
        // value for it.
        if (c.kind == Kind::medal) {
            EXPECT_EQ(a.days, c.days);
        }
        if (c.kind == Kind::crown) {
            EXPECT_TRUE(a.topScore);
        }
    }
}

// done counts from the largest deal below the wins, left up to the next one. At 6 wins that is 6 -
// 5 = 1 and 10 - 6 = 4. A theme whose number is met exactly is still the next one, with 0 left,
// and counts as passed from the following win on.
TEST(UIGameWinProgress, CountsFromTheLastPassedThemeToTheNextAndReachesItExactly) {
    std::vector<Theme> themes(4);
    const int deals[] = {0, 5, 10, 20};
    for (int i = 0; i < 4; ++i) {
        themes[i].id = i + 1;
        themes[i].deal = deals[i];
    }
    struct Case {
        int wins, done, left;
    };
    const std::vector<Case> cases = {
        {1, 1, 4},    // since theme 1 (0 wins), 4 to theme 2
        {4, 4, 1},    // one short of theme 2
        {5, 5, 0},    // exactly theme 2's number: it unlocks with this win
        {6, 1, 4},    // theme 2 passed, theme 3 next
        {20, 10, 0},  // exactly the last theme
        {21, 1, -1},  // every theme won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wins " + std::to_string(c.wins));
        const auto p = UIGameWin::ThemeProgress(themes, c.wins);
        // Past the last theme done keeps counting, 21 - 20 = 1, and left is -1 because there is no
        // next number.
        EXPECT_EQ(p.done, c.done);
        EXPECT_EQ(p.left, c.left);
    }
}

// Books wins through a real UIGameWin component and records the effects. The screen's hooks and
// the message listeners write into one journal, so a test can check the order across both. Won
// fills Stats with the finished game, SetData books it and chooses the award, Frames lets the wait
// pass, and confirm or the back key acts on the award.
class UIGameWinBooking : public fhtest::SavedDataRun {
protected:
    void TearDown() override {
        // The listeners capture this fixture, so they are removed before it is torn down.
        Messenger::Cleanup();
        SavedDataRun::TearDown();
    }
    // The hooks stand in for the actions outside the screen: each one writes its name to the
    // journal and does nothing else.
    UIGameWin* Screen() {
        auto* object = engine::GameObject::CreateRect("UIGameWin");
        auto* win = object->AddComponent<UIGameWin>();
        win->hooks.clearSavedGame = [this] { journal.push_back("clearSavedGame"); };
        win->hooks.hideCards = [this] { journal.push_back("hideCards"); };
        win->hooks.openCalendar = [this] { journal.push_back("openCalendar"); };
        win->hooks.startNewGame = [this] { journal.push_back("startNewGame"); };
        return win;
    }
    void Listen() {
        // The lambdas keep the pointer to the name, not a copy of the text. That works because
        // string literals live as long as the program, well past this loop.
        for (const char* name : {"DailyChallenge", "3CardTotalVictory", "WinningSteak", "OrdinaryCumulativeVictory"})
            Messenger::AddListener(name, BusListener<>(this, [this, name] { journal.push_back(name); }));
        for (const char* name :
             {"TimeLimitAccumulatesVictories", "LimitingStepTotalVictory", MessageDefine::ShowDailyWinMedalAniMessage})
            Messenger::AddListener<int>(name, BusListener<int>(this, [this, name](int v) {
                                            // The number sent goes into the entry, for example
                                            // "LimitingStepTotalVictory 90", so the journal checks
                                            // the value along with the order.
                                            journal.push_back(std::string(name) + " " + std::to_string(v));
                                        }));
        Messenger::AddListener<engine::LocalDate, bool>(
            MessageDefine::ShowDailyWinCrownAniMessage,
            BusListener<engine::LocalDate, bool>(this, [this](engine::LocalDate d, bool top) {
                journal.push_back("crown " + std::to_string(d.day) + (top ? " top" : ""));
            }));
    }
    // Resets first, so nothing of an earlier game remains, then sets the figures with the clock
    // stopped. The score is the one before the win bonus, which is added during booking.
    void Won(int score, int moves, int seconds) {
        Stats* stats = Stats::Instance();
        stats->Reset();
        stats->score = score;
        stats->moves = moves;
        stats->timeElapse = seconds;
    }
    // Moves the clock and the frame loop forward together in steps of a sixtieth of a second; 1.1
    // seconds are 66 frames.
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            clock_.Advance(1.0 / 60);
            engine::Application::Instance()->Frame(1.0f / 60);
        }
    }
    std::vector<std::string> journal;
};

TEST_F(UIGameWinBooking, TenthSolvedDayOfADailyChallengeBooksEverythingAndConfirmSendsTheMedal) {
    SetLocalDate(2026, 3, 10);
    DataDaily* daily = DataDaily::Instance();
    for (int d = 1; d <= 9; ++d) daily->SetTodayScore(2026, 2, d, 100 * d);  // nine days of February solved
    GameSetting::Instance()->cardMode = 3;
    Listen();
    UIGameWin* win = Screen();
    win->wonGame.daily = true;
    // The deal is from February while today is 10 March. The daily record must go to the deal's
    // date, the seven-day window to today's.
    win->wonGame.date = engine::LocalDate{2026, 2, 14};
    win->wonGame.source = UIGameWin::DealSource::dailyLevel;
    Won(1200, 90, 250);
    win->Show(true);
    win->SetData();

    // Read after SetData, which has added the bonus to the score. The records below must hold this
    // final score, not the 1200 set before.
    const int bonus = Stats::Instance()->score - 1200;
    EXPECT_GE(bonus, 0) << "the win bonus is added, never taken";
    const int score = Stats::Instance()->score;
    EXPECT_EQ(daily->GetScore(2026, 2, 14), score);
    // Nine days from the loop plus the 14th. The tenth solved day is what makes the award a medal.
    EXPECT_EQ(daily->GetCompleteCount(2026, 2), 10);
    const ModeStats& s = TotalStats::Instance()->GetDraw3Stats();
    EXPECT_EQ(s.gameWon, 1);
    EXPECT_EQ(s.bestScore, score);
    // cardMode 3 sends the win to the draw three record alone.
    EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gamePlayed, 0);
    ASSERT_TRUE(ScoreStats::Instance()->GetTodayHighScore());
    EXPECT_EQ(ScoreStats::Instance()->GetTodayHighScore()->score, score);
    EXPECT_EQ(win->award.kind, Kind::medal);
    // The exact order of hooks and messages is part of the check. 250 and 90 are the seconds and
    // moves of the win, and no award message appears before confirm.
    const std::vector<std::string> booked = {"clearSavedGame",
                                             "DailyChallenge",
                                             "TimeLimitAccumulatesVictories 250",
                                             "LimitingStepTotalVictory 90",
                                             "WinningSteak",
                                             "3CardTotalVictory",
                                             "hideCards",
                                             "OrdinaryCumulativeVictory"};
    EXPECT_EQ(journal, booked);

    // A first win is a new best: the buttons and the back key wait a second.
    journal.clear();
    EXPECT_TRUE(win->playingAni);
    // Pressed during the wait, the button does nothing: no message is sent and the screen stays
    // open.
    win->OnConfrimBtn();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(win->IsShow());
    Frames(1.1);
    // After the wait the back key acts like confirm: it sends the medal message with its 10 days
    // and closes the screen.
    win->OnBackKey();
    EXPECT_EQ(journal, std::vector<std::string>{std::string(MessageDefine::ShowDailyWinMedalAniMessage) + " 10"});
    EXPECT_TRUE(UIGameWin::gameload);
    EXPECT_FALSE(win->IsShow());
    // A static flag outlives this test, so it is put back for the next one.
    UIGameWin::gameload = false;
}

TEST_F(UIGameWinBooking, ReplayedDailyDayGivesNoAwardAndNormalGameBooksNoDailyRecord) {
    SetLocalDate(2026, 4, 2);
    DataDaily* daily = DataDaily::Instance();
    // Solves 1 April ahead of the replay below, so the later win on that deal adds no solved day.
    daily->SetTodayScore(2026, 4, 1, 5000);
    UIGameWin* win = Screen();
    // A first normal win today adds a day to the seven-day window: confirm only closes.
    Won(300, 120, 400);
    win->SetData();
    EXPECT_EQ(win->award.kind, Kind::nothing);
    EXPECT_EQ(daily->GetCompleteCount(2026, 4), 1) << "a normal game touches no daily record";
    Frames(1.1);
    win->OnConfrimBtn();
    // Only hook entries appear, because this test does not call Listen.
    EXPECT_EQ(journal, (std::vector<std::string>{"clearSavedGame", "hideCards"}));

    // The same daily day again, on a day that already has a win: confirm opens the calendar.
    journal.clear();
    win->wonGame.daily = true;
    win->wonGame.date = engine::LocalDate{2026, 4, 1};
    // This is the second win on 2 April, so the window does not grow. Together with the day solved
    // before, that gives none.
    Won(200, 150, 500);
    // Confirm closed the screen after the first win, so it is shown again before the second is
    // booked.
    win->Show(true);
    win->SetData();
    EXPECT_EQ(win->award.kind, Kind::none);
    Frames(1.1);
    win->OnConfrimBtn();
    EXPECT_EQ(journal.back(), "openCalendar");
    // A replayed daily deal still counts as a won game in the lifetime record, next to the normal
    // win.
    EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gameWon, 2);
    UIGameWin::gameload = false;
}

}  // namespace
}  // namespace VantorGame
