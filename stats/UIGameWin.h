// The victory screen: books a won game, shows its figures and the theme progress, leads to the next game or the calendar.
#pragma once

// The game controller describes the won game (wonGame) and what the screen may ask of the game
// (hooks; an empty hook does nothing), then calls Show(true) and SetData(). SetData books the win
// in this order: the clock and win bonus, the best checks, the daily records (a daily challenge),
// the seven-day window, the goal messages, the lifetime statistics; then it chooses the award that
// confirm plays. The buttons appear once the theme progress has run: new game after a normal or
// random deal, confirm (back to the calendar, or the award) after a daily challenge. While
// playingAni is set (one second after a new best) both buttons and the back key do nothing.
//
// Theme progress: with w the progress record's wins, done = the fewest wins since a theme's
// number was passed, left = the fewest wins still needed for one that is not. When no theme is
// left to win (every theme's number is below w), the progress area stays hidden.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "settings/Theme.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace VantorGame {

class UIGameWin : public UIDialog {
public:
    // Where the won deal came from (the values of the controller's deal sources).
    enum class DealSource { WinningLevel = 0, RandomLevel = 1, dailyLevel = 2 };
    struct WonGame {
        bool daily = false;
        engine::LocalDate date{};  // the daily challenge's day, or the day the game started
        DealSource source = DealSource::WinningLevel;
        int winningID = -1;  // the chosen winning deal's number; -1 when none was chosen
    };
    struct Hooks {
        std::function<void()> clearSavedGame;   // empties the saved game
        std::function<void()> hideCards;        // hides the table's cards
        std::function<void()> refreshDailyTip;  // the bottom bar's daily dot
        std::function<void()> askRate;          // the rating prompt, when the kit's rules allow
        std::function<void()> openCalendar;
        std::function<void()> startNewGame;  // a winning deal
        std::function<void()> startRandomGame;
        std::function<void()> showBanner;
        std::function<void()> hideBanner;
    };
    // The award confirm plays after a win (see ChooseAward).
    struct Award {
        enum class Kind { none, nothing, crown, medal };
        Kind kind = Kind::none;
        int days = 0;           // medal: the month's solved days after the win
        bool topScore = false;  // crown: the score beats every day of the month
    };
    struct Progress {
        int done = -1;
        int left = -1;
    };

    static constexpr float kBarWidth = 314.55f;
    static constexpr const char* kSound = "victory-wav.wav";
    static constexpr const char* kSpringIn = "UIVictory_spring_in";
    static constexpr const char* kCollectThemeIn = "UICollectTheme_in";
    // The tags of the screen's timed steps: the theme progress and the rating prompt after it.
    static constexpr const char* kProgressTag = "victory_progress";
    static constexpr const char* kRateTag = "victory_rate";

    // Set when confirm leaves the screen; the calendar clears it when it closes without a game.
    static inline bool gameload = false;

    engine::Ref<engine::Text> uiScore, uiTime, uiMoves, Mode_Text, dealID_Text, uiRecord;
    engine::Ref<engine::GameObject> uiNewRecord;
    engine::Ref<engine::Button> uiNewGameBtn, uiConformBtn, uiCollectBtn, uiShowRinkBtn;
    bool playingAni = false;
    bool playGetCrownAni = false;
    std::function<void()> confirmCallback;
    engine::Ref<engine::GameObject> rateObj;
    engine::Ref<engine::RectTransform> rateOfProgress_image;
    engine::Ref<engine::Text> rateOfProgress_text;
    engine::Ref<engine::Image> item;  // the next theme's card back
    int themeId = 0;
    engine::Ref<engine::GameObject> checkObj;

    WonGame wonGame;
    Hooks hooks;
    // The award chosen by the last SetData (for tests and the log).
    Award award;

    // Finds its parts by name under its object (see the template "Prefabs/UIGameWin").
    void Bind();

    void Show(bool show);
    bool IsShow() const;
    void SetData();
    void showProgress();
    void OnConfrimBtn();
    void OnNewGameBtn();
    void CollectClicck();

    bool OnBackKey() override;
    void OnDestroy() override;

    static Progress ThemeProgress(const std::vector<Theme>& themes, int wins);
    // The award of a won game: a daily challenge of a day not solved before gives the medal
    // message when the month's solved days reach 10, 20 or every day, else the crown message;
    // any other win that adds a day to the seven-day window closes the screen without the
    // calendar (nothing); else none (confirm opens the calendar).
    static Award ChooseAward(bool daily, bool solvedBefore, int solvedDays, int daysInMonth, bool topScore,
                             bool windowGrew);

private:
    void StartProgress();
    void ShowButtons();
    void SetBar(int done, int span);
    engine::Text* Text(const engine::Ref<engine::Text>& ref) const;
    bool bound_ = false;
};

}  // namespace VantorGame
