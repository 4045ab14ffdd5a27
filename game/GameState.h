// What the controller's pieces share about the game on the table: its scene parts, piles, cards and flags.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {
class GameObject;
}

namespace VantorGame {

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSolvableRound;
class DealCardsAni;
class MainScreenBars;
class MoveCardCtrl;
class UIAutoComplete;
class UIControl;
class UIHint;

// One per controller, owned by it and handed to each of its pieces (the arrangement, the deals, the
// saved game, the end of a game, the hints, the daily entry), which read and write it on the main
// thread. Callers outside the controller read it through GameControl::state(); tests also set flags
// through it.
struct GameState {
    enum class GameType : int32_t { normal = 0, daily = 1 };
    enum class LevelType : int32_t { WinningLevel = 0, RandomLevel = 1, dailyLevel = 2 };

    // The tags of the controller's routines, by which one piece stops what another started.
    static constexpr const char* kDealTag = "deal_game";
    static constexpr const char* kRestartTag = "restart_game";
    static constexpr const char* kFirstDealTag = "first_deal";
    static constexpr const char* kNextDealTag = "next_deal";
    static constexpr const char* kDeadEndTag = "dead_end";

    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Scene parts, bound by name from the template (GameControl::Bind): the cards' container, the
    // portrait placeholders ("Slot0".."Slot13" of "uiCardSite"), the landscape ones ("Slot0".."Slot21"
    // of "uiCardSiteLandscape"), the logo ("uiLogo", portrait only), the hint frame ("uiHint"), the
    // automatic-completion prompt ("uiAutoComplete"), the bars and the screen root on the
    // controller's object, and the deal animation.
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
    DealCardsAni* dealCardAni = nullptr;

    // The table, once built: the waste, the stock, the foundations 0..3, the columns 7..13 and the
    // 52 cards in creation order (diamonds ace to king, then hearts, spades, clubs).
    CardDraw* cardDraw = nullptr;
    CardDeck* cardDeck = nullptr;
    std::vector<CardSite*> cardSiteList;
    std::vector<CardAnchor*> cardAnchorList;
    std::vector<CardBase*> deck;

    // The game's flags: won; playing by itself (a deal, automatic completion, an animated hint);
    // nothing dealt or resumed yet; a deal or a restart being laid out; a saved game being laid out
    // again.
    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
    bool moving = false;
    bool dealing = false;
    bool restoring = false;
    bool showRateFinish = false;
    bool fromDailyNotice = false;
    bool deadEndTold = false;  // the player was told that only the stock is left, since a move was last possible
    int BackCount = 0;         // backdrops shown so far; from the second on, each fades in over the last
    GameType gameType = GameType::normal;
    LevelType levelType = LevelType::WinningLevel;
    engine::LocalDate gameDateTime{};
    // The deal being played; none after a win and after resuming a saved game.
    std::shared_ptr<CardSolvableRound> currentRound;
    // The movers of automatic completion, flown one at a time.
    std::vector<std::unique_ptr<MoveCardCtrl>> movingList;
    // 0 portrait, 1 landscape, as the last "ui_layout_changed" said; -1 before the first one.
    int currentOrientation = -1;

    bool Clickable() const { return !isWin && !autoPlaying; }
    // Whether the table holds a game in play that the saved game may take: dealt or resumed, not
    // won, and no deal, restart or restoring half done.
    bool Saveable() const { return !gameInit && !isWin && !dealing && !restoring; }
};

}  // namespace VantorGame
