// The table's conductor: deals and restarts games, resumes the saved game, checks the win, finishes games by itself, gives hints.
#pragma once

// The flow of one game: the first frame either resumes the saved game or deals a winning deal
// 1.2 s later (or shows the daily notice); a deal waits for the interstitial pacing, shuffles
// until the test layout is promising (CheckAble2Win), animates the deal and stores the restart
// snapshot ("CardDeck", "CardAnchor_7".."CardAnchor_13"). The saved game (keys in SavedGame.h)
// is written in one transaction of the preference store when the program goes to the background,
// so a kill leaves the older game or the newer one, never a mixture; a saved game that does not
// make a whole, legal table is logged and not resumed (its texts stay in the store).
//

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Vector3.h"
#include "engine/routines/RoutineHandle.h"
#include "table/DealRound.h"
#include "table/TableHost.h"

namespace engine {
class GameObject;
}

namespace VantorGame {

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class CardSolvableRound;
class DealCardsAni;
class HintMoveCtrl;
class MainScreenBars;
class MoveCardCtrl;
class UIAutoComplete;
class UIControl;
class UIDaily;
class UIGameWin;
class UIHint;

class GameControl : public engine::Behaviour, public TableHost {
public:
    enum class GameType : int32_t { normal = 0, daily = 1 };
    enum class LevelType : int32_t { WinningLevel = 0, RandomLevel = 1, dailyLevel = 2 };

    static inline GameControl* gameControl = nullptr;
    static constexpr const char* kUndoSound = "undo.wav";
    static constexpr double kFirstDealDelay = 1.2;
    // Without the victory screen's template, the next deal follows a win after this many seconds.
    static constexpr double kNextDealAfterWin = 3.0;
    // The victory screen's template, made under the controller's object at the first win.
    static constexpr const char* kVictoryScreen = "UIGameWin";
    // The calendar's template, made under the controller's object when it first opens, and its name there.
    static constexpr const char* kCalendarTemplate = "UIDaily";
    static constexpr const char* kCalendar = "uiDaily";
    static constexpr int kIdleHintSeconds = 5;

    // Scene references, bound by name from the template: the cards' container, the portrait
    // placeholders (children "Slot0".."Slot13" of "uiCardSite"), the landscape ones ("Slot0".."Slot21"
    // of "uiCardSiteLandscape"), the logo ("uiLogo", portrait only), the hint frame ("uiHint"), the
    // automatic-completion prompt ("uiAutoComplete"), the bars (a MainScreenBars on this object) and
    // the screen root (a UIControl on this object).
    engine::GameObject* uiCardsContainerGo = nullptr;
    engine::GameObject* uiCardSite = nullptr;
    engine::GameObject* uiCardSiteLandscape = nullptr;
    engine::GameObject* uiLogo = nullptr;
    std::vector<engine::GameObject*> allCardSlot;
    std::vector<engine::GameObject*> allCardSlotLandscape;
    UIControl* uiControl = nullptr;
    UIHint* uiHint = nullptr;
    UIAutoComplete* uiAutoComplete = nullptr;
    MainScreenBars* uiBars = nullptr;

    CardDraw* cardDraw = nullptr;
    CardDeck* cardDeck = nullptr;
    std::vector<CardSite*> cardSiteList;
    std::vector<CardAnchor*> cardAnchorList;
    std::vector<CardBase*> deck;
    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
    bool moving = false;
    bool showRateFinish = false;
    bool fromDailyNotice = false;
    GameType gameType = GameType::normal;
    LevelType levelType = LevelType::WinningLevel;
    engine::LocalDate gameDateTime{};
    std::shared_ptr<CardSolvableRound> currentRound;
    DealCardsAni* dealCardAni = nullptr;
    std::unique_ptr<HintMoveCtrl> hintCtrl;
    std::vector<std::unique_ptr<MoveCardCtrl>> movingList;
    int32_t lastInputTimeStamp = 0;
    int32_t lastHintTimeStamp = 0;
    // 0 portrait, 1 landscape, as the last "ui_layout_changed" said; -1 before the first one (the
    // screen root's layout, else the screen's shape, is used then).
    int currentOrientation = -1;
    // Seconds after a layout change at which the cards are re-laid, twice: once the piles have moved,
    // and once more after flights that began before the change have landed.
    static constexpr double kRelayFirst = 0.2;
    static constexpr double kRelaySecond = 0.5;
    // Template settings: whether the first frame builds the table (tests build it themselves), and
    // whether it then plays (resumes or deals); the table's test scene only builds.
    bool buildOnStart = true;
    bool startGames = false;

    GameControl();
    ~GameControl() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Binds the scene references by name when they were not set.
    void Bind();
    // The piles (MoveRule::Init), the 52 cards (suits 0-3, ranks 1-13) and the portrait right-handed
    // placement; safe to call once.
    void InitTable() override;
    bool Clickable() const override { return !isWin && !autoPlaying; }
    int GetDeckCount() const { return 52; }
    int Orientation() const override;
    // The bottom bar's top in portrait, else the screen's bottom edge, a little margin above it.
    std::optional<float> ColumnFloor(const engine::Transform& space) const override;
    void ResetTable() override;
    void RefreshCards() override;
    const std::vector<CardBase*>& Cards() const override { return deck; }
    CardDeck* Stock() const override { return cardDeck; }

    // Game starts.
    void StartNewGame(bool showAd);
    void StartRandomGame();
    void StartDailyGame(const engine::LocalDate& dt);
    // The daily-challenge calendar, opened from the bars, the menu and the victory screen; only
    // while the calendar clock holds a reading.
    void OpenDailyCalendar();
    // The calendar, made on first use; nullptr (logged) without its template.
    UIDaily* Calendar();
    // The same deal again from the restart snapshot; not while the game is won.
    void RestartGame();
    void UndoMove();
    void ShowHint();
    void ShowCards(bool show);
    // The table's layout: SetLayout is the screen root's call on a switch; ChangeCardSite the routine
    // that follows "ui_layout_changed"; the two arrangements place the piles under the placeholders
    // of the layout for the current hand (TableLayout).
    void SetLayout();
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    void ChangeCardSite(int orientation);
    // Hides the banner advertisement for a landscape layout (index 1), shows it for portrait (0).
    void BannerCtrl(int index);
    // Whether the layout routine of a change is still running (tests wait on it).
    bool Relaying() const { return layoutRoutine_.running(); }

    // Looks: the language chosen at start, the theme's backdrop, a theme change.
    void SetLanguage();
    void ChangeBackdrop();
    void ChangeTheme();
    // The cards' backs again (the chosen back, else the theme's).
    void ChangeCardBack();

    // Stops the clock and, unless nothing was dealt yet or the game is won, saves it.
    void SaveGameState();
    // The back key: saves the game; true (the key is taken).
    bool OnEscapeKeyDown();

    // Win, automatic completion and hints.
    bool CheckGameWin() override;
    bool CheckGamePoint() override;
    void DoShowHint(bool autoHint);
    bool OnShowSiteHint(bool autoHint);
    bool OnShowSmartMoveHint(bool autoHint);
    void PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool autoHint);
    void PlayShiningHintAni(float width, float height, engine::Vector3 postion);

    // The saved game.
    void SaveHistory();
    bool LoadGame();
    void ResetData();
    void SetEmptyHistory();

    // The daily notice and the bottom tip.
    bool NeedShowDailyNotice();
    void ShowDailyNotice();
    void ShowDailyBottomTip();

    // Whether a test layout (the seven columns' cards, bottom first, and the rest) looks promising.
    static bool CheckAble2Win(const std::vector<CardBase*>& rest,
                              const std::vector<std::vector<CardBase*>>& anchorList);
    // "MainLevel_01" .. "RandomLevel_06" for a deal identifier.
    static std::string GetCurrentGroup(int id);
    // The keys of the saved game's piles, columns 7..13, foundations 0..3, the waste, the stock.
    std::vector<CardSlot*> SavedPiles() const;

    // The deal's id and id text for analytics: the current round's, else the last recorded deal's.
    int LevelId() const;
    std::string LevelIdText() const;

    // Whether the deal routine or a restart is still running (tests wait on it).
    bool Dealing() const { return dealing_; }

private:
    void StartDeal(std::shared_ptr<CardSolvableRound> round);
    void ReadData();
    void AutoStartGame();
    void OnWin();
    UIGameWin* VictoryScreen();
    bool BottomBarShown() const;
    void StartAutoPlaying();
    void SendStart(const CardSolvableRound* round);
    // Places every pile under its placeholder of `places` for the arrangement; false (logged) when a
    // placeholder is missing, and that pile stays where it was.
    bool PlacePiles(const std::vector<engine::GameObject*>& places, int orientation);
    void HookScreenRoot();

    friend struct GameControlRoutines;
    bool built_ = false;
    bool dealing_ = false;
    bool pointerWasDown_ = false;
    int backKeyListener_ = -1;
    DealRound dealRound_;
    engine::RoutineHandle layoutRoutine_;
};

}  // namespace VantorGame
