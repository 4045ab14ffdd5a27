// A use of the magic wand: brings the card the foundations need next onto its foundation as one undoable move.
#pragma once

// The whole change of the table is booked at the tap, in one step (BookUse): the card leaves its
// pile (turned face up if it lay face down), the column's new top card turns up, the move goes to
// the history with the card's old place and face (so undo puts it back exactly), the card joins
// its foundation, a wand is spent and the saved game is written. What follows is presentation
// only: the figure over the card's old place (2 s), the card's turn (0.4 s) and its flight; a
// screen change or the program leaving in between loses nothing. While a use runs, the overlay
// (a full-screen catcher above the bars) takes every tap and `enabled` is false.
//
// When no card is found (no game in play) the wand is not spent and the use ends (logged).

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace VantorGame {

class CardBase;
class CardSlot;

class UIMagicWand : public engine::Behaviour {
public:
    static constexpr double kFigureSeconds = 2.0;
    static constexpr double kTurnSeconds = 0.4;

    // What the game's controller lends a use; an empty hook does nothing.
    struct Hooks {
        std::function<bool()> autoCompleting;  // the game is finishing itself
        std::function<void()> saveGame;        // the saved game, after the booked move
        std::function<void()> afterMove;       // the win check, then the completion point
        std::function<std::string()> roundId;  // the deal in play, for the event hook
    };
    // The booked change of one use.
    struct Booked {
        CardBase* card = nullptr;
        CardSlot* from = nullptr;
        CardSlot* to = nullptr;
        int stackIndex = -1;
        bool wasFaceUp = true;
        bool flipped = false;  // the column's new top card was turned up
    };

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> wand;
    engine::Ref<engine::GameObject> uiContent;
    bool enabled = false;
    int expendCount = 0;
    Hooks hooks;

    void Awake() override;
    void OnDestroy() override;
    void Bind();

    bool IsEnabled() const;
    bool Running() const { return running_; }
    void UseItem();

    // The table change of a use, without presentation; none (and nothing changed) when the move
    // rules find no card. Exposed for the game's tests.
    static std::optional<Booked> BookUse();

private:
    void PlayOut(Booked booked);
    void Finish();

    bool running_ = false;
    engine::RoutineHandle routine_;
};

}  // namespace VantorGame
