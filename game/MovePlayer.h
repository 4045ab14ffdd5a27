// Plays one move, named by its piles, on the table as the player's own tap would: flight, record, score.
#pragma once

namespace VantorGame {

class TableHost;

// The move is checked against the table first and refused (false, nothing changed) unless the
// game's rules allow it now: from the stock to the waste only when the stock has cards (turning
// one or three as the draw mode says), from the waste back to the stock only when the stock is
// empty and the waste holds two cards or more, otherwise `count` face-up cards off the top of
// `from` that `to` accepts (a run only onto a column). A played move goes through the piles'
// own operations, so the move history records and scores it, the source's new top card turns,
// and the win and the automatic-completion point are checked, exactly as after a tap.
class MovePlayer {
public:
    static bool Play(TableHost& host, int from, int to, int count);
    // Whether Play would accept the move now.
    static bool Allowed(int from, int to, int count);
};

}  // namespace VantorGame
