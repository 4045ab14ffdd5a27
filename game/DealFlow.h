// The deal and restart flow: a winning, random or daily deal laid out with its animation, and the same deal again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "table/DealRound.h"

namespace engine {
class Routine;
}

namespace VantorGame {

class CardBase;
class CardSolvableRound;
class GameControl;
struct GameState;

// A deal waits for the interstitial pacing, shuffles until the test layout is promising
// (CheckAble2Win), animates the deal and stores the restart snapshot ("CardDeck",
// "CardAnchor_7".."CardAnchor_13") with the new saved game; a restart lays that snapshot out again
// and saves it. While either runs, `dealing` is set and nothing else is saved; a deal started while
// another runs replaces it.
class DealFlow {
public:
    DealFlow(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    void StartNewGame(bool showAd);
    void StartRandomGame();
    void StartDailyGame(const engine::LocalDate& dt);
    // The deal whose identifier the player typed (SolvableData::ParseDealNumber), played as an
    // ordinary game whatever its list (a daily deal dealt so counts for no day of the calendar);
    // false, with nothing dealt, when no deal has that identifier.
    bool StartNumberedGame(std::string_view typed);
    // The same deal again from the restart snapshot; not while the game is won or before a deal.
    void RestartGame();

    // Whether a test layout (the seven columns' cards, bottom first, and the rest) looks promising.
    static bool CheckAble2Win(const std::vector<CardBase*>& rest,
                              const std::vector<std::vector<CardBase*>>& anchorList);
    // The deal's id and id text for analytics: the current round's, else the last recorded deal's.
    int LevelId() const;
    std::string LevelIdText() const;
    // The one of three event names that fits a deal id's kind: normal, daily, random.
    static const char* ByKind(int id, const char* normal, const char* daily, const char* random);
    // The analytics draw and undo counters start again (a dealt or resumed game).
    static void ResetGameCounters();

private:
    void ReadData();
    void SendStart(const CardSolvableRound* round);
    void StartDeal(std::shared_ptr<CardSolvableRound> round);
    engine::Routine Deal(std::shared_ptr<CardSolvableRound> round);
    engine::Routine Restart();

    GameControl& ctrl_;
    GameState& state_;
    DealRound dealRound_;
};

}  // namespace VantorGame
