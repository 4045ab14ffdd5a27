/*
 * Builds a deal from one text line and converts it to the form the table deals from. The
 * constructor cuts the line at '|', reads the first seven groups into cardList and the eighth into
 * a local stock, then tests whether the stock completes the deck. Only a stock that passes reaches
 * stockOrder, and ToDealRound copies both lists out.
 */
#include "game/CardSolvableRound.h"

#include <array>

#include <spdlog/spdlog.h>

#include "presentation/Utils.h"

namespace VantorGame {

namespace {

constexpr size_t kColumns = 7;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Keeps empty pieces, so "a||b" gives three parts and a blank column still holds its place; empty
// text gives one empty part. The parts are views into s and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(separator, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Numbers the deck 0 to 51 for suit values 0 to 3: suit value 2 with rank 5 gives 2 * 13 + 5 - 1 =
// 30.
int CardIndex(const CardSolvableItem& card) { return static_cast<int>(card.suit) * 13 + card.rank - 1; }

}  // namespace

const char* CardSolvableRound::Prefix(RoundType type) {
    switch (type) {
        case RoundType::daily: return "d";
        case RoundType::Random: return "r";
        default: return "n";
    }
}

CardSolvableRound::CardSolvableRound(std::string_view line, int roundNumber, RoundType type)
    : roundId(Prefix(type) + std::to_string(roundNumber)), id(roundNumber), roundType(type) {
    Utils::DebugLog(EventDefine::DebugType::GAMEPLAY_INFO, "CardSolvableRound constructor line = " + std::string(line));
    const std::vector<std::string_view> groups = Split(line, '|');
    std::vector<CardSolvableItem> stock;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > kColumns) {
            // A trailing '|' leaves a blank group here and passes without a warning.
            if (!Trim(groups[g]).empty())
                spdlog::warn("fernhollow: deal {}: group {} after the stock is ignored", roundId, g);
            continue;
        }
        std::vector<CardSolvableItem>& cards = g < kColumns ? cardList.emplace_back() : stock;
        for (std::string_view token : Split(Trim(groups[g]), ' ')) {
            if (token.empty()) continue;
            CardSolvableItem item;
            if (CardSolvableItem::TryParse(token, item))
                cards.push_back(item);
            else
                spdlog::warn("fernhollow: deal {}: token \"{}\" is not a card and is skipped", roundId, token);
        }
    }
    if (cardList.size() < kColumns) {
        spdlog::warn("fernhollow: deal {} has {} column groups instead of 7; the others stay empty", roundId,
                     cardList.size());
        cardList.resize(kColumns);
    }
    if (stock.empty()) return;

    // The stock order is kept only when it completes the deck: 52 different cards in all.
    std::array<bool, 52> seen{};
    size_t count = 0;
    bool repeated = false;
    auto mark = [&](const CardSolvableItem& c) {
        bool& s = seen[static_cast<size_t>(CardIndex(c))];
        repeated = repeated || s;
        s = true;
        ++count;
    };
    for (const auto& column : cardList)
        for (const auto& c : column) mark(c);
    for (const auto& c : stock) mark(c);
    // Counting 52 is not enough: a repeated card would mean another one is missing. A full line
    // has 28 column cards and 24 in the stock.
    if (stock.size() != STOCK_COUNT || count != 52 || repeated) {
        spdlog::error(
            "fernhollow: deal {}: the stock group ({} cards) does not complete the deck; the stock is "
            "shuffled instead",
            roundId, stock.size());
        // stockOrder stays empty, so HasStockOrder answers false.
        return;
    }
    stockOrder = std::move(stock);
}

DealRound CardSolvableRound::ToDealRound() const {
    DealRound round;
    for (const auto& column : cardList) {
        auto& out = round.cardList.emplace_back();
        for (const auto& c : column) out.push_back(c.ToCardData());
    }
    for (const auto& c : stockOrder) round.stockOrder.push_back(c.ToCardData());
    return round;
}

}  // namespace VantorGame
