#include "tests/tools/solver/PlainTable.h"

#include <sstream>

namespace VantorGame::Solver::Testing {

namespace {
constexpr int WASTE = 5;
constexpr int STOCK = 6;
constexpr int FIRST_COLUMN = 7;
}  // namespace

PlainTable::PlainTable(const std::string& line, int drawCount) : draw_(drawCount) {
    std::vector<std::string> groups;
    std::string group;
    std::istringstream in(line);
    while (std::getline(in, group, '|')) groups.push_back(group);
    if (groups.size() != 8) {
        error_ = "expected eight groups";
        return;
    }
    for (int g = 0; g < 8; ++g) {
        std::istringstream words(groups[g]);
        std::string token;
        const int pile = g < 7 ? FIRST_COLUMN + g : STOCK;
        while (words >> token) {
            Card c;
            char dash = 0;
            std::istringstream t(token);
            if (!(t >> c.suit >> dash >> c.rank) || dash != '-') {
                error_ = "bad token " + token;
                return;
            }
            piles_[pile].push_back(c);
        }
        if (g < 7 && !piles_[pile].empty()) piles_[pile].back().faceUp = true;
    }
}

bool PlainTable::Fail(const std::string& why) {
    error_ = why;
    return false;
}

bool PlainTable::Play(const Solver::GameMove& m) {
    if (!error_.empty()) return false;
    if (m.from < 0 || m.from > 13 || m.to < 0 || m.to > 13 || m.from == 4 || m.to == 4 || m.from == m.to)
        return Fail("bad piles " + m.ToString());
    auto& from = piles_[m.from];
    auto& to = piles_[m.to];

    if (m.from == STOCK) {
        // Turning: the next cards of the stock, as many as the mode turns or fewer when fewer left.
        const int n = static_cast<int>(from.size()) < draw_ ? static_cast<int>(from.size()) : draw_;
        if (m.to != WASTE || n == 0 || m.count != n) return Fail("bad turn " + m.ToString());
        for (int i = 0; i < n; ++i) {
            Card c = from.front();
            from.erase(from.begin());
            c.faceUp = true;
            to.push_back(c);
        }
        return true;
    }
    if (m.from == WASTE && m.to == STOCK) {
        // Turning the waste over: only onto an empty stock, with at least two cards, same order.
        if (!to.empty() || from.size() < 2 || m.count != static_cast<int>(from.size()))
            return Fail("bad turn-over " + m.ToString());
        for (Card c : from) {
            c.faceUp = false;
            to.push_back(c);
        }
        from.clear();
        return true;
    }
    if (m.to == STOCK || m.to == WASTE) return Fail("nothing goes onto the stock or waste " + m.ToString());

    // Taking cards: the waste and foundations give their top card only; a column gives a run of
    // face-up cards from its top.
    if (m.count < 1 || m.count > static_cast<int>(from.size())) return Fail("too many cards " + m.ToString());
    if (m.from < FIRST_COLUMN && m.count != 1) return Fail("one card only " + m.ToString());
    std::vector<Card> run(from.end() - m.count, from.end());
    for (const Card& c : run)
        if (!c.faceUp) return Fail("face-down card moved " + m.ToString());
    const Card& low = run.front();

    if (m.to < 4) {
        if (m.count != 1) return Fail("a run onto a foundation " + m.ToString());
        if (to.empty() ? low.rank != 1 : (low.suit != to.back().suit || low.rank != to.back().rank + 1))
            return Fail("foundation refuses " + m.ToString());
    } else {
        if (to.empty() ? low.rank != 13
                       : (low.rank + 1 != to.back().rank || IsRed(low) == IsRed(to.back())))
            return Fail("column refuses " + m.ToString());
    }
    from.resize(from.size() - static_cast<size_t>(m.count));
    to.insert(to.end(), run.begin(), run.end());
    if (m.from >= FIRST_COLUMN && !from.empty()) from.back().faceUp = true;
    return true;
}

bool PlainTable::IsWon() const {
    size_t n = 0;
    for (int f = 0; f < 4; ++f) n += piles_[f].size();
    return n == 52;
}

}  // namespace VantorGame::Solver::Testing
