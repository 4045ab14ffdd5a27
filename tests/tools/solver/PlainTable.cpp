/*
 * Replays Klondike moves on fourteen numbered piles: 0 to 3 are foundations, 5 the waste, 6 the
 * stock and 7 to 13 the columns, while 4 is refused as a pile. Check alone holds the rules; Play
 * changes the piles only after Check accepts, and LegalMoves finds moves by passing candidates
 * through Check. Winnable searches with these two and uses Key to drop tables it has already met.
 * The first error stays set and makes later plays fail.
 */
#include "tests/tools/solver/PlainTable.h"

#include <algorithm>
#include <deque>
#include <sstream>
#include <unordered_set>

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
    // getline yields no group after a final bar, so a line that ends right at its seventh bar
    // counts as seven groups and is refused.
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
            // Reading the suit stops at the dash, so "3-12" gives suit 3, then '-', then rank 12.
            if (!(t >> c.suit >> dash >> c.rank) || dash != '-') {
                error_ = "bad token " + token;
                return;
            }
            piles_[pile].push_back(c);
        }
        // Stock cards stay face down here; Play turns them up as they reach the waste.
        if (g < 7 && !piles_[pile].empty()) piles_[pile].back().faceUp = true;
    }
}

PlainTable::PlainTable(const std::array<std::vector<Card>, 14>& piles, int drawCount)
    : piles_(piles), draw_(drawCount) {}

bool PlainTable::Fail(const std::string& why) {
    error_ = why;
    return false;
}

std::string PlainTable::Check(const Solver::GameMove& m) const {
    if (m.from < 0 || m.from > 13 || m.to < 0 || m.to > 13 || m.from == 4 || m.to == 4 || m.from == m.to)
        return "bad piles";
    const auto& from = piles_[m.from];
    const auto& to = piles_[m.to];
    // Drawing three with two cards left makes n 2, so only a move with count 2 passes.
    if (m.from == STOCK) {
        // Turning: the next cards of the stock, as many as the mode turns or fewer when fewer left.
        const int n = static_cast<int>(from.size()) < draw_ ? static_cast<int>(from.size()) : draw_;
        if (m.to != WASTE || n == 0 || m.count != n) return "bad turn";
        return {};
    }
    if (m.from == WASTE && m.to == STOCK) {
        // Turning the waste over: only onto an empty stock, with at least two cards.
        if (!to.empty() || from.size() < 2 || m.count != static_cast<int>(from.size())) return "bad turn-over";
        return {};
    }
    if (m.to == STOCK || m.to == WASTE) return "nothing goes onto the stock or waste";
    // Taking cards: the waste and foundations give their top card only; a column gives a run of
    // face-up cards from its top.
    if (m.count < 1 || m.count > static_cast<int>(from.size())) return "too many cards";
    if (m.from < FIRST_COLUMN && m.count != 1) return "one card only";
    for (size_t i = from.size() - static_cast<size_t>(m.count); i < from.size(); ++i)
        if (!from[i].faceUp) return "face-down card moved";
    // The deepest card taken is the one that must fit the target: two cards from a pile of five
    // make it index 3. The cards above it are not compared with one another, so a table given as
    // piles must already have its face-up column cards in sequence.
    const Card& low = from[from.size() - static_cast<size_t>(m.count)];
    if (m.to < 4) {
        if (m.count != 1) return "a run onto a foundation";
        // An empty foundation takes an ace of any suit; the suit is then fixed by the card on top.
        if (to.empty() ? low.rank != 1 : (low.suit != to.back().suit || low.rank != to.back().rank + 1))
            return "foundation refuses";
    } else if (to.empty() ? low.rank != 13 : (low.rank + 1 != to.back().rank || IsRed(low) == IsRed(to.back()))) {
        return "column refuses";
    }
    return {};
}

bool PlainTable::Play(const Solver::GameMove& m) {
    if (!error_.empty()) return false;
    if (const std::string why = Check(m); !why.empty()) return Fail(why + " " + m.ToString());
    auto& from = piles_[m.from];
    auto& to = piles_[m.to];
    if (m.from == STOCK) {
        // Cards turn one by one from the front, so the last one turned ends on top of the waste
        // and is the playable one.
        for (int i = 0; i < m.count; ++i) {
            Card c = from.front();
            from.erase(from.begin());
            c.faceUp = true;
            to.push_back(c);
        }
    } else if (m.from == WASTE && m.to == STOCK) {
        // Copying from the bottom up makes the oldest waste card the next to turn, which keeps the
        // order the same on each pass.
        for (Card c : from) {
            c.faceUp = false;
            to.push_back(c);
        }
        from.clear();
    } else {
        // Check has ruled out equal piles, so growing one cannot invalidate the iterators into the
        // other.
        to.insert(to.end(), from.end() - m.count, from.end());
        from.resize(from.size() - static_cast<size_t>(m.count));
        if (m.from >= FIRST_COLUMN && !from.empty()) from.back().faceUp = true;
    }
    return true;
}

bool PlainTable::IsWon() const {
    size_t n = 0;
    for (int f = 0; f < 4; ++f) n += piles_[f].size();
    // Counting is enough when the foundations were built by accepted moves, since Check keeps
    // their suit and order.
    return n == 52;
}

}  // namespace VantorGame::Solver::Testing

namespace VantorGame::Solver::Testing {

std::vector<Solver::GameMove> PlainTable::LegalMoves() const {
    std::vector<Solver::GameMove> out;
    auto tryMove = [&](const Solver::GameMove& m) {
        if (Check(m).empty()) out.push_back(m);
    };
    const int stock = static_cast<int>(piles_[STOCK].size());
    tryMove({STOCK, WASTE, stock < draw_ ? stock : draw_});
    tryMove({WASTE, STOCK, static_cast<int>(piles_[WASTE].size())});
    for (int from = 0; from < 14; ++from) {
        if (from == 4 || from == STOCK) continue;
        for (int to = 0; to < 14; ++to) {
            if (to == 4 || to == WASTE || to == STOCK || to == from) continue;
            // A column offers counts up to its full size; Check drops those that reach a face-down
            // card.
            const int most = from >= FIRST_COLUMN ? static_cast<int>(piles_[from].size()) : 1;
            for (int n = 1; n <= most; ++n) tryMove({from, to, n});
        }
    }
    return out;
}

std::string PlainTable::Key() const {
    // Which foundation holds which suit and which column is which change nothing in the rules,
    // so the piles of each kind are listed in sorted order.
    auto text = [](const std::vector<Card>& pile) {
        std::string s;
        for (const Card& c : pile) {
            // Codes run from 'A' for the ace of spades to 't' for the king of diamonds, clear of
            // the '+', '-' and '|' marks.
            s += static_cast<char>('A' + c.suit * 13 + c.rank - 1);
            s += c.faceUp ? '+' : '-';
        }
        return s + '|';
    };
    std::vector<std::string> foundations;
    std::vector<std::string> columns;
    for (int i = 0; i < 4; ++i) foundations.push_back(text(piles_[i]));
    for (int i = FIRST_COLUMN; i < 14; ++i) columns.push_back(text(piles_[i]));
    std::sort(foundations.begin(), foundations.end());
    std::sort(columns.begin(), columns.end());
    // Waste and stock keep their places because their order decides which cards can be played. The
    // draw count is left out, so keys compare only tables of one draw mode.
    std::string key = text(piles_[WASTE]) + text(piles_[STOCK]);
    for (const auto& f : foundations) key += f;
    for (const auto& c : columns) key += c;
    return key;
}

std::optional<bool> PlainTable::Winnable(size_t limit) const {
    std::unordered_set<std::string> seen{Key()};
    std::deque<PlainTable> queue{*this};
    while (!queue.empty()) {
        const PlainTable t = queue.front();
        queue.pop_front();
        if (t.IsWon()) return true;
        for (const auto& m : t.LegalMoves()) {
            PlainTable next = t;
            next.Play(m);
            // Marking a table when it is queued, not when it is taken out, keeps duplicates from
            // entering the queue.
            if (!seen.insert(next.Key()).second) continue;
            if (seen.size() > limit) return std::nullopt;
            queue.push_back(next);
        }
    }
    // An empty queue means every reachable table was looked at without a win, so this is a proof
    // and not a guess.
    return false;
}

}  // namespace VantorGame::Solver::Testing
