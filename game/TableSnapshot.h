// The fourteen piles' cards as plain values, taken on the main thread for the solver's worker.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "table/CardData.h"
#include "tools/solver/Table.h"

namespace VantorGame {

class CardSlot;

// Piles by anchorIndex, bottom card first (the stock: the next card to turn first), as the pile
// texts write them. The solver numbers suits as deal lines do (spades, hearts, clubs, diamonds);
// the conversion lives here and nowhere else.
struct TableSnapshot {
    std::array<std::vector<CardData>, 14> piles;

    // The piles' cards now; `piles` is MoveRule's list (shorter lists leave the rest empty).
    static TableSnapshot Take(const std::vector<CardSlot*>& piles);

    // The solver's table, or none when the piles make no table it can search: not the 52 cards
    // once each, a column whose face-down cards are not all below its face-up ones or that ends
    // face down, face-up cards out of sequence, a card on the spare pile.
    std::optional<Solver::Table> ToSolverTable() const;

    // A solver card number for a card of the game, and back.
    static int SolverCard(const CardData& card);
    static CardData GameCard(int solverCard, bool faceUp);
};

}  // namespace VantorGame
