/*
 * Moves a deal between a shuffled deck, a text line and a playing table. Random and Parse fill the
 * columns and the stock; ToLine and ToTable read them and leave the deal unchanged. A deal of
 * distinct cards written with its stock parses back to the same deal.
 */
#include "tools/solver/Deal.h"

#include "tools/solver/Card.h"

namespace VantorGame::Solver {

Deal Deal::Random(DealRandom& random) {
    std::vector<int> deck(Card::COUNT);
    for (int i = 0; i < Card::COUNT; ++i) deck[i] = i;
    random.Shuffle(deck);
    Deal deal;
    size_t next = 0;
    // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 for the stock.
    for (int c = 0; c < 7; ++c)
        for (int i = 0; i <= c; ++i) deal.columns[c].push_back(deck[next++]);
    deal.stock.assign(deck.begin() + static_cast<long>(next), deck.end());
    return deal;
}

std::optional<Deal> Deal::Parse(std::string_view line) {
    Deal deal;
    std::array<bool, Card::COUNT> seen{};
    size_t group = 0;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        const std::string_view part =
            line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        // Checked before the target is chosen, so a ninth group cannot spill into the stock.
        if (group > 7) return std::nullopt;
        std::vector<int>& target = group < 7 ? deal.columns[group] : deal.stock;
        size_t pos = 0;
        while (pos < part.size()) {
            const size_t space = part.find(' ', pos);
            const size_t end = space == std::string_view::npos ? part.size() : space;
            if (end > pos) {
                const auto card = Card::FromToken(part.substr(pos, end - pos));
                if (!card || seen[*card]) return std::nullopt;
                seen[*card] = true;
                target.push_back(*card);
            }
            // Steps over one space; a doubled space gives end == pos next time round and adds no
            // card.
            pos = end + 1;
        }
        ++group;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // Seven groups need six bars, even where a column is empty; the stock may be left out.
    if (group < 7) return std::nullopt;
    return deal;
}

std::string Deal::ToLine(bool withStock) const {
    std::string line;
    auto group = [&line](const std::vector<int>& cards) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (i > 0) line += ' ';
            line += Card::Token(cards[i]);
        }
    };
    for (int c = 0; c < 7; ++c) {
        if (c > 0) line += " |";
        group(columns[c]);
    }
    if (withStock) {
        line += " |";
        group(stock);
    }
    return line;
}

Table Deal::ToTable() const {
    Table table;
    for (int c = 0; c < 7; ++c) {
        // Both end() - 1 and back() need at least one card.
        if (columns[c].empty()) continue;
        table.down[c].assign(columns[c].begin(), columns[c].end() - 1);
        table.up[c].push_back(columns[c].back());
    }
    table.stock = stock;
    return table;
}

Deal Deal::WithSuits(const std::array<int, 4>& suitMap) const {
    // With suitMap[3] = 1, card 47 becomes 11 * 4 + 1 = 45.
    auto map = [&suitMap](int card) { return Card::Make(suitMap[Card::Suit(card)], Card::Rank(card)); };
    Deal out = *this;
    for (auto& column : out.columns)
        for (int& card : column) card = map(card);
    for (int& card : out.stock) card = map(card);
    return out;
}

}  // namespace VantorGame::Solver
