// TapPlayer: a simple player who always makes the first tap, in a fixed order, that the game
// would carry out and that leads to a table not seen before in the game; used to find the
// deals a beginner wins.
#pragma once

#include <vector>

#include "tools/solver/GameMove.h"
#include "tools/solver/Table.h"

namespace VantorGame::Solver {

class TapPlayer {
public:
    struct Result {
        bool won = false;
        std::vector<GameMove> moves;
    };

    // Plays from `table` in draw one or draw three. The tap order: the columns left to right,
    // each from its deepest face-up card to its top card; then the waste's top card; then the
    // stock (turning cards, or turning the waste over when the stock is empty). A tap moves what
    // the game's tap moves: a single card to the first foundation that takes it, otherwise the
    // card or run to the first column that takes it. The player never moves a whole column into
    // an empty one and stops when no tap leads to a new table.
    static Result Play(const Table& table, int drawCount);
};

}  // namespace VantorGame::Solver
