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
// leaves the older saved game or the newer one, never a mixture. A saved game that does not make a
// whole, legal table is logged and not resumed (its texts stay in the store).
class SavedGameStore {
public:
    SavedGameStore(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    // The piles in the order of their keys: columns 7..13, foundations 0..3, the waste, the stock.
    std::vector<CardSlot*> SavedPiles() const;
    void SaveHistory();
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
};

}  // namespace VantorGame
