/*
 * Plays a table greedily, with no lookahead and no undo. Play copies the table into a Board, then
 * repeats one round: test for a win, otherwise offer taps until one is accepted. TapTarget picks
 * the destination, Move applies it to a copy, and the copy replaces the board only if its hash is
 * new to this game. Accepted tables never repeat and their number is finite, so the loop ends.
 */
#include "tools/solver/TapPlayer.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "tools/solver/Card.h"

namespace VantorGame::Solver {

namespace {

struct Board {
    std::array<std::vector<int>, 14> piles;  // as on the game's table; the stock's next card first
    std::array<int, 7> down{};               // face-down cards at the bottom of each column

    // The pile number is mixed in ahead of its cards, offset by 0x100 to stay apart from card
    // numbers, so the same cards split differently between piles feed the hash differently.
    uint64_t Hash() const {
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < 14; ++i) {
            h = (h ^ (0x100u + static_cast<unsigned>(i))) * 1099511628211ull;
            for (int card : piles[i]) h = (h ^ static_cast<unsigned>(card)) * 1099511628211ull;
        }
        return h;
    }
};

bool TakesOnFoundation(const std::vector<int>& pile, int card) {
    return pile.empty()
               ? Card::Rank(card) == 1
               : Card::Suit(pile.back()) == Card::Suit(card) && Card::Rank(pile.back()) + 1 == Card::Rank(card);
}

bool TakesOnColumn(const std::vector<int>& pile, int card) {
    return pile.empty() ? Card::Rank(card) == 13 : Card::Builds(card, pile.back());
}

// The pile a tap on `count` cards of pile `from` sends them to, as the game's tap does; -1 none.
int TapTarget(const Board& b, int from, int count) {
    // The deepest card of the run decides where it fits; the pile must hold at least count cards.
    const int card = b.piles[from][b.piles[from].size() - static_cast<size_t>(count)];
    if (count == 1)
        for (int f = 0; f < 4; ++f)
            if (f != from && TakesOnFoundation(b.piles[f], card)) return f;
    for (int c = Table::COLUMN; c < 14; ++c)
        if (c != from && TakesOnColumn(b.piles[c], card)) return c;
    return -1;
}

void Move(Board& b, const GameMove& m) {
    auto& from = b.piles[m.from];
    auto& to = b.piles[m.to];
    if (m.from == Table::STOCK) {
        // The front of the stock is the next card, so after drawing three the third lies last on
        // the waste and is the playable one.
        to.insert(to.end(), from.begin(), from.begin() + m.count);
        from.erase(from.begin(), from.begin() + m.count);
        return;
    }
    if (m.from == Table::WASTE && m.to == Table::STOCK) {
        // The order is kept, so the first card drawn comes first again. This overwrites the stock,
        // which must therefore be empty.
        to = from;
        from.clear();
        return;
    }
    to.insert(to.end(), from.end() - m.count, from.end());
    from.resize(from.size() - static_cast<size_t>(m.count));
    if (m.from >= Table::COLUMN) {
        int& down = b.down[m.from - Table::COLUMN];
        // Turns up the new top card when the face-up ones are gone: 3 down and 1 up, less 1,
        // leaves 3 cards and min(3, 2) = 2 down. An emptied column gets 0.
        down = std::min<int>(down, std::max<int>(0, static_cast<int>(from.size()) - 1));
    }
}

}  // namespace

TapPlayer::Result TapPlayer::Play(const Table& table, int drawCount) {
    Board b;
    for (int f = 0; f < 4; ++f) b.piles[f] = table.foundations[f];
    b.piles[Table::WASTE] = table.waste;
    b.piles[Table::STOCK] = table.stock;
    for (int c = 0; c < 7; ++c) {
        auto& pile = b.piles[Table::COLUMN + c];
        pile = table.down[c];
        pile.insert(pile.end(), table.up[c].begin(), table.up[c].end());
        b.down[c] = static_cast<int>(table.down[c].size());
    }
    Result result;
    // The starting table counts as seen, so no move may lead back to it.
    std::unordered_set<uint64_t> seen{b.Hash()};
    // Tries a move; keeps it when it leads to a new table.
    auto tryMove = [&](const GameMove& m) {
        Board next = b;
        Move(next, m);
        if (!seen.insert(next.Hash()).second) return false;
        b = next;
        result.moves.push_back(m);
        return true;
    };
    auto tryTap = [&](int from, int count) {
        const int to = TapTarget(b, from, count);
        if (to < 0) return false;
        // A whole column into an empty one changes nothing.
        if (to >= Table::COLUMN && b.piles[to].empty() && from >= Table::COLUMN &&
            count == static_cast<int>(b.piles[from].size()))
            return false;
        return tryMove(GameMove{from, to, count});
    };
    for (;;) {
        size_t onFoundations = 0;
        for (int f = 0; f < 4; ++f) onFoundations += b.piles[f].size();
        if (onFoundations == Card::COUNT) {
            result.won = true;
            return result;
        }
        bool moved = false;
        for (int c = 0; c < 7 && !moved; ++c) {
            const int pile = Table::COLUMN + c;
            const int size = static_cast<int>(b.piles[pile].size());
            // With 6 cards, 2 of them face down, k runs from 2 to 5 and the counts tried are 4, 3,
            // 2, 1.
            for (int k = b.down[c]; k < size && !moved; ++k) moved = tryTap(pile, size - k);
        }
        if (!moved && !b.piles[Table::WASTE].empty()) moved = tryTap(Table::WASTE, 1);
        // Drawing three with 2 cards left turns 2. A lone waste card is not turned over: its tap
        // has just failed, and drawing would only bring it back.
        if (!moved) {
            const auto& stock = b.piles[Table::STOCK];
            const auto& waste = b.piles[Table::WASTE];
            if (!stock.empty())
                moved = tryMove(
                    GameMove{Table::STOCK, Table::WASTE, std::min<int>(drawCount, static_cast<int>(stock.size()))});
            else if (waste.size() >= 2)
                moved = tryMove(GameMove{Table::WASTE, Table::STOCK, static_cast<int>(waste.size())});
        }
        if (!moved) return result;
    }
}

}  // namespace VantorGame::Solver
