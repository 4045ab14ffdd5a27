// The table's conductor: its life cycle, what the table asks of its holder, and the wiring of the game's pieces.
#pragma once

// The first frame builds the table and either resumes the saved game or deals a winning deal 1.2 s
// later (or shows the daily notice). The work is done by the pieces, which share one GameState:
// TableArrangement (the layout), TableLooks, DealFlow (deals and restarts), SavedGameStore,
// GameEnd (the win and automatic completion), HintGuide, DailyEntry, MoveUndo, TableDialogs (the
// question and rating boxes) and GameReminder. The operations below are the controller's public
// face; most hand over to a piece.
//

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Vector3.h"
#include "game/DailyEntry.h"
#include "game/DealFlow.h"
#include "game/GameEnd.h"
#include "game/GameReminder.h"
#include "game/GameState.h"
#include "game/HintGuide.h"
#include "game/MoveUndo.h"
#include "game/SavedGameStore.h"
#include "game/TableArrangement.h"
#include "game/TableDialogs.h"
#include "game/TableLooks.h"
#include "table/TableHost.h"

namespace VantorGame {

class CardBase;
class CardSlot;
class HintMoveCtrl;
class UIDaily;
class UIMessageBox;

class GameControl : public engine::Behaviour, public TableHost {
public:
    using GameType = GameState::GameType;
    using LevelType = GameState::LevelType;

    static constexpr const char* kUndoSound = MoveUndo::kUndoSound;
    static constexpr double kFirstDealDelay = 1.2;
    // Without the victory screen's template, the next deal follows a win after this many seconds.
    static constexpr double kNextDealAfterWin = 3.0;
    // The victory screen's template, made under the controller's object at the first win.
    static constexpr const char* kVictoryScreen = "UIGameWin";
    // The calendar's template, made under the controller's object when it first opens, and its name there.
    static constexpr const char* kCalendarTemplate = "UIDaily";
    static constexpr const char* kCalendar = "uiDaily";
    static constexpr int kIdleHintSeconds = HintGuide::kIdleHintSeconds;
    static constexpr double kRelayFirst = TableArrangement::kRelayFirst;
    static constexpr double kRelaySecond = TableArrangement::kRelaySecond;

    // The controller of the current scene; nullptr outside a game.
    static GameControl* gameControl() { return current_; }

    GameControl();
    ~GameControl() override;

    // Template settings: whether the first frame builds the table (tests build it themselves), and
    // whether it then plays (resumes or deals); the table's test scene only builds.
    void Configure(bool buildOnStart, bool startGames);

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
    bool Clickable() const override { return state_.Clickable(); }
    int GetDeckCount() const { return 52; }
    int Orientation() const override;
    // The bottom bar's top in portrait, else the screen's bottom edge, a little margin above it.
    std::optional<float> ColumnFloor(const engine::Transform& space) const override;
    void ResetTable() override;
    void RefreshCards() override;
    const std::vector<CardBase*>& Cards() const override { return state_.deck; }
    CardDeck* Stock() const override { return state_.cardDeck; }

    // The shared state of the pieces, and the queries most callers need.
    const GameState& state() const { return state_; }
    GameState& state() { return state_; }
    bool isWin() const { return state_.isWin; }
    bool autoPlaying() const { return state_.autoPlaying; }
    bool gameInit() const { return state_.gameInit; }
    // Whether the deal routine or a restart is still running (tests wait on it).
    bool Dealing() const { return state_.dealing; }
    UIHint* uiHint() const { return state_.uiHint; }
    MainScreenBars* uiBars() const { return state_.uiBars; }
    HintMoveCtrl& hintCtrl() { return hints_.hintCtrl(); }
    // The deal source the bottom bar's menu chose, and whether the daily notice led to the game.
    void SetLevelType(LevelType type) { state_.levelType = type; }
    void SetFromDailyNotice(bool fromNotice) { state_.fromDailyNotice = fromNotice; }

    // Game starts.
    void StartNewGame(bool showAd) { deals_.StartNewGame(showAd); }
    void StartRandomGame() { deals_.StartRandomGame(); }
    void StartDailyGame(const engine::LocalDate& dt) { deals_.StartDailyGame(dt); }
    bool StartNumberedGame(std::string_view typed) { return deals_.StartNumberedGame(typed); }
    // The daily-challenge calendar, opened from the bars, the menu and the victory screen; only
    // while the calendar clock holds a reading.
    void OpenDailyCalendar() { daily_.OpenDailyCalendar(); }
    // The calendar, made on first use; nullptr (logged) without its template.
    UIDaily* Calendar() { return daily_.Calendar(); }
    // The same deal again from the restart snapshot; not while the game is won.
    void RestartGame() { deals_.RestartGame(); }
    void UndoMove() { undo_.UndoMove(); }
    void ShowHint() { hints_.DoShowHint(false); }
    void ShowCards(bool show);
    // The question box over every screen, made under the controller's object on first use;
    // nullptr (logged) without its template.
    UIMessageBox* MessageBox() { return dialogs_.MessageBox(); }
    // "ShowTableMessage": the top bar and the table (its piles and cards) hide or show.
    void ShowTable(bool show);
    // The table's layout (TableArrangement).
    void SetLayout() { arrangement_.SetLayout(); }
    void ChangePortraitLayout() { arrangement_.ChangePortraitLayout(); }
    void ChangeLandscapeLayout() { arrangement_.ChangeLandscapeLayout(); }
    void ChangeCardSite(int orientation) { arrangement_.ChangeCardSite(orientation); }
    // Hides the banner advertisement for a landscape layout (index 1), shows it for portrait (0).
    void BannerCtrl(int index) { arrangement_.BannerCtrl(index); }
    // Whether the layout routine of a change is still running (tests wait on it).
    bool Relaying() const { return arrangement_.Relaying(); }

    // Looks: the language chosen at start, the theme's backdrop, a theme change, the cards' backs.
    void SetLanguage() { looks_.SetLanguage(); }
    void ChangeBackdrop() { looks_.ChangeBackdrop(); }
    void ChangeTheme() { looks_.ChangeTheme(); }
    void ChangeCardBack() { looks_.ChangeCardBack(); }
    void ChangeCardFaces() { looks_.ChangeCardFaces(); }

    // Stops the clock and, unless nothing was dealt yet, a deal, a restart or a saved game is being
    // laid out or the game is won, saves it.
    void SaveGameState();
    // The back key: saves the game and schedules its reminder; true (the key is taken).
    bool OnEscapeKeyDown();
    // The rating box after a win, when the kit's rating rules allow one now; true when shown.
    bool ShowRate() { return dialogs_.ShowRate(); }

    // Win, automatic completion and hints.
    bool CheckGameWin() override { return end_.CheckGameWin(); }
    bool CheckGamePoint() override { return end_.CheckGamePoint(); }
    void DoShowHint(bool autoHint) { hints_.DoShowHint(autoHint); }
    bool OnShowSiteHint(bool autoHint) { return hints_.OnShowSiteHint(autoHint); }
    bool OnShowSmartMoveHint(bool autoHint) { return hints_.OnShowSmartMoveHint(autoHint); }
    void PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool autoHint) {
        hints_.PlayShowHintAni(cardList, target, autoHint);
    }
    void PlayShiningHintAni(float width, float height, engine::Vector3 postion) {
        hints_.PlayShiningHintAni(width, height, postion);
    }

    // The saved game.
    bool SaveHistory() { return saves_.SaveHistory(); }
    bool LoadGame() { return saves_.LoadGame(); }
    void ResetData() { saves_.ResetData(); }
    void SetEmptyHistory() { saves_.SetEmptyHistory(); }
    std::vector<CardSlot*> SavedPiles() const { return saves_.SavedPiles(); }

    // The daily notice and the bottom tip.
    bool NeedShowDailyNotice() { return daily_.NeedShowDailyNotice(); }
    void ShowDailyNotice() { daily_.ShowDailyNotice(); }
    void ShowDailyBottomTip() { daily_.ShowDailyBottomTip(); }

    static bool CheckAble2Win(const std::vector<CardBase*>& rest,
                              const std::vector<std::vector<CardBase*>>& anchorList) {
        return DealFlow::CheckAble2Win(rest, anchorList);
    }
    // "MainLevel_01" .. "RandomLevel_06" for a deal identifier.
    static std::string GetCurrentGroup(int id);
    // The deal's id and id text for analytics: the current round's, else the last recorded deal's.
    int LevelId() const { return deals_.LevelId(); }
    std::string LevelIdText() const { return deals_.LevelIdText(); }

private:
    void AutoStartGame();
    void Listen();
    void HookScreenRoot();

    static inline GameControl* current_ = nullptr;
    GameState state_;
    TableArrangement arrangement_{*this, state_};
    TableLooks looks_{*this, state_};
    DealFlow deals_{*this, state_};
    SavedGameStore saves_{*this, state_};
    GameEnd end_{*this, state_};
    HintGuide hints_{*this, state_};
    DailyEntry daily_{*this, state_};
    MoveUndo undo_{state_};
    TableDialogs dialogs_{*this};
    GameReminder reminder_{state_};
    bool buildOnStart_ = true;
    bool startGames_ = false;
    bool built_ = false;
    int backKeyListener_ = -1;
    int saveSystem_ = -1;
};

}  // namespace VantorGame
