/*
 * Copies the cards of the live piles into plain values and converts them to the solver's table.
 * Only Take touches game objects; ToSolverTable works on the copies alone and gives nothing when a
 * check fails.
 */
#include "game/TableSnapshot.h"

#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/PileIndex.h"
#include "tools/solver/Card.h"

namespace VantorGame {

namespace {

// The game's suits (diamonds 0, hearts 1, spades 2, clubs 3) as the solver's, and back.
constexpr std::array<int, 4> kSolverSuit{3, 1, 0, 2};
// The inverse of kSolverSuit, so the two must change together: diamonds are 0 in the game and 3 in
// the solver, and entry 3 here is 0 again.
constexpr std::array<int, 4> kGameSuit{2, 1, 3, 0};

}  // namespace

TableSnapshot TableSnapshot::Take(const std::vector<CardSlot*>& piles) {
    TableSnapshot s;
    // Bounded by both sizes, so extra piles are ignored. A null pile stays empty without shifting
    // the indices of the others.
    for (size_t i = 0; i < piles.size() && i < s.piles.size(); ++i) {
        if (!piles[i]) continue;
        for (const CardBase* card : piles[i]->cardStack)
            s.piles[i].push_back(CardData{static_cast<int>(card->suit), card->rank, card->flip});
    }
    return s;
}

int TableSnapshot::SolverCard(const CardData& card) {
    // The mask only keeps the index inside the table and is no check: suit 5 would pass as 1.
    // ToSolverTable therefore tests suit and rank before it converts.
    return Solver::Card::Make(kSolverSuit[static_cast<size_t>(card.suit & 3)], card.rank);
}

CardData TableSnapshot::GameCard(int solverCard, bool faceUp) {
    return CardData{kGameSuit[static_cast<size_t>(Solver::Card::Suit(solverCard))], Solver::Card::Rank(solverCard),
                    faceUp};
}

std::optional<Solver::Table> TableSnapshot::ToSolverTable() const {
    auto valid = [](const CardData& c) { return c.suit >= 0 && c.suit < 4 && c.rank >= 1 && c.rank <= 13; };
    for (const auto& pile : piles)
        for (const CardData& c : pile)
            if (!valid(c)) return std::nullopt;
    if (!piles[PileIndex::kSpare].empty()) return std::nullopt;

    Solver::Table t;
    for (int f = 0; f < 4; ++f)
        for (const CardData& c : piles[f]) t.foundations[f].push_back(SolverCard(c));
    for (int c = 0; c < 7; ++c) {
        for (const CardData& card : piles[Solver::Table::COLUMN + c]) {
            // A column of two face-down cards followed by three face-up ones splits into two and
            // three.
            if (!card.flip && !t.up[c].empty()) return std::nullopt;  // face down above a face-up card
            (card.flip ? t.up[c] : t.down[c]).push_back(SolverCard(card));
        }
    }
    for (const CardData& c : piles[Solver::Table::STOCK]) t.stock.push_back(SolverCard(c));
    for (const CardData& c : piles[Solver::Table::WASTE]) t.waste.push_back(SolverCard(c));
    // Rules that span several cards or piles are left to the solver's own check; a non-empty text
    // means refusal.
    if (!t.Problem().empty()) return std::nullopt;
    return t;
}

}  // namespace VantorGame
