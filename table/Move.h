// One undoable change of the table: which piles, how many cards, what faces to restore and what it scored.
#pragma once

#include <cstdint>

namespace VantorGame {

struct Move {
    int32_t from = 0;
    int32_t to = 0;
    int32_t count = 0;
    bool flip = false;        // the move turned the source's new top card face up
    bool cardFlip = true;     // false: the cards go back face down
    int32_t score = 0;        // points earned when recorded
    bool reverse = false;     // the cards go back in reverse order
    int32_t stackIndex = -1;  // -1: back on top of the source; else the position to insert at

    // Note the order of the parameters differs from the fields'.
    static Move CreateMove(int from, int to, int count, bool flip, int score, bool reverse, int stackIndex,
                           bool cardFlip) {
        Move m;
        m.from = from;
        m.to = to;
        m.count = count;
        m.flip = flip;
        m.score = score;
        m.reverse = reverse;
        m.stackIndex = stackIndex;
        m.cardFlip = cardFlip;
        return m;
    }
};

}  // namespace VantorGame
