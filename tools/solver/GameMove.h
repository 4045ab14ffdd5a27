// GameMove: one move as the game records it — from a pile to a pile, with a card count.
#pragma once

#include <string>

namespace VantorGame::Solver {

// Piles are numbered as on the game's table (see Table). Turning cards from the stock is
// 6 -> 5 with the number turned; turning the waste back over is 5 -> 6 with the number of cards.
struct GameMove {
    int from = 0;
    int to = 0;
    int count = 1;

    bool operator==(const GameMove&) const = default;
    std::string ToString() const {
        return std::to_string(from) + ">" + std::to_string(to) + "x" + std::to_string(count);
    }
};

}  // namespace VantorGame::Solver
