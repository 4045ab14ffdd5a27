// The saved game in the preference store: written in one transaction, resumed at start only when whole.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Routine;
}

namespace VantorGame {

class CardSlot;
class GameControl;
struct GameState;

// The keys are SavedGame's. A save sets all sixteen keys and commits them with one Save(), so a kill
// leaves the older saved game or the newer one, never a mixture; it writes only a whole, legal table.
// A saved game that does not make one is logged and not resumed (its texts stay in the store).
//
// When it is written: every move and undo the table's history reports asks for a save; the asks of
// one frame are written together at the frame's end, once the table is in play (not while a deal, a
// restart, a restoring or the game playing by itself is under way; a win drops them). A deal and a
// restart write their table themselves when it is laid out.
class SavedGameStore {
public:
    SavedGameStore(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    // The piles in the order of their keys: columns 7..13, foundations 0..3, the waste, the stock.
    std::vector<CardSlot*> SavedPiles() const;
    // Writes the table as it stands, with whatever else is pending in the store, in one commit;
    // false (logged, nothing written) when the piles do not hold the 52 cards once each.
    bool SaveHistory();
    // Asks for a save at the end of this frame; Listen makes every move and undo ask.
    void RequestSave() { pending_ = true; }
    void Listen();
    // The end of a frame: writes an asked-for save once the game is in play.
    void WritePending();
    bool SavePending() const { return pending_; }
    // True when a saved game was found whole and its restoring started (on the next frame).
    bool LoadGame();
    // Deletes the saved game's keys.
    void ResetData();
    // Empties the saved game's keys (and "MoveHistory").
    void SetEmptyHistory();

private:
    engine::Routine Restore(std::vector<std::string> texts, std::string stats);

    GameControl& ctrl_;
    GameState& state_;
    bool pending_ = false;
};

}  // namespace VantorGame
