// PlainTable: a deliberately simple model of the game's fourteen piles and move rules, written
// apart from the solver, that replays a move list and says whether every move was legal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/solver/GameMove.h"

namespace VantorGame::Solver::Testing {

class PlainTable {
public:
    struct Card {
        int suit = 0;  // deal-line code: 0 spades, 1 hearts, 2 clubs, 3 diamonds
        int rank = 0;
        bool faceUp = false;
    };

    // Deals a deal line: seven groups for the columns (last card face up) and an eighth group,
    // the stock with the next card to turn first. An unreadable line leaves `error` set.
    PlainTable(const std::string& line, int drawCount);
    // Any table: the fourteen piles as the game numbers them, bottom first (the stock's next
    // card first).
    PlainTable(const std::array<std::vector<Card>, 14>& piles, int drawCount);

    // Plays one move; false (with `error` set) when the game would refuse it.
    bool Play(const Solver::GameMove& move);
    bool IsWon() const;
    const std::string& Error() const { return error_; }

    // Every move the game would accept now (found by trying them all).
    std::vector<Solver::GameMove> LegalMoves() const;
    // The table as text, for telling tables apart.
    std::string Key() const;
    // Whether a win can be reached, by plain breadth-first search over every legal move; none
    // when more than `limit` tables would have to be looked at.
    std::optional<bool> Winnable(size_t limit) const;

private:
    static bool IsRed(const Card& c) { return c.suit == 1 || c.suit == 3; }
    // Empty when the game would accept the move, otherwise why not.
    std::string Check(const Solver::GameMove& move) const;
    bool Fail(const std::string& why);

    std::array<std::vector<Card>, 14> piles_;  // bottom first; the stock's next card is first
    int draw_;
    std::string error_;
};

}  // namespace VantorGame::Solver::Testing
