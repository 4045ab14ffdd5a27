// The player's optional aids beyond the classic game, each off (or automatic) unless chosen.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Singleton.h"

namespace VantorGame {

// Stored one key a field, spelled as the field, beside the settings (GameSetting keeps its own
// record unchanged). Read once when made; a stored value outside its range reads as the default
// with a log line. Set assigns and stores at once; the same value writes nothing.
class PlayOptions : public engine::Singleton<PlayOptions> {
public:
    // 1: the solver watches the table, a small mark tells whether it can still be won, and a
    // proven loss is announced once with the way back to the last winnable position.
    int winnableCheck = 0;
    // How fast cards fly (moves, the deal, the hint's glide, automatic completion, the demo):
    // 0 slow, 1 normal, 2 fast, 3 instant.
    int animationSpeed = 1;
    // The level winning deals come from: -1 automatic (the player's difficulty point decides),
    // else an index into kLevels.
    int difficulty = -1;
    // 1: the hint button shows the next move of the solver's winning line when one is known.
    int smartHints = 0;
    // 1: the number of cards left in the stock shows on the stock pile.
    int stockCount = 0;
    // 1: the four-colour deck, clubs green and diamonds blue, so each suit has its own colour.
    int fourColorDeck = 0;
    // 1: the large-index faces, whose corner rank and suit stay readable on small cards.
    int largeIndex = 0;

    // Broadcast on the game's bus when fourColorDeck or largeIndex changes: the cards redraw.
    static constexpr const char* FACES_CHANGED = "card_faces_changed";

    // The levels of the winning list, easiest first.
    static constexpr int kLevelCount = 6;
    static constexpr float kLevels[kLevelCount] = {0, 1, 1.1f, 2, 3, 4};
    // The chosen level; none for automatic.
    std::optional<float> ChosenLevel() const {
        if (difficulty < 0 || difficulty >= kLevelCount) return std::nullopt;
        return kLevels[difficulty];
    }

    // The factor on the time of every card flight for the animation speed: 2, 1, 0.5 or 0; normal
    // (1) until the options are read and after they are gone. Reading it makes no instance.
    static float FlightPace() { return flightPace_; }

    void Awake() override { Load(); }
    void OnDestroy() override;
    void Load();

    // The value stored under `key`; none for a key that is not one of these options.
    std::optional<int> Get(std::string_view key) const;
    // Stores a value in the option's range; false (nothing stored) for an unknown key or a value
    // outside the range. A change of a face option is announced (FACES_CHANGED).
    bool Set(std::string_view key, int value);

private:
    void UpdatePace();
    static inline float flightPace_ = 1;
};

}  // namespace VantorGame
