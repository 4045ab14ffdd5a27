// Piles in the saved game's stored form, written in the tests' card notation, for seeding the store.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/CardNotation.h"

namespace fhtest {

// The stored text of pile `index` holding the cards (notation of CardNotation.h, bottom first).
inline std::string StoredPile(int index, const std::string& cards) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& c : ParsePile(cards)) list.push_back({{"suit", c.suit}, {"rank", c.rank}, {"flip", c.flip}});
    return nlohmann::json{{"anchorIndex", index}, {"cards", list}}.dump();
}

// Face-up cards of one suit letter (D, H, S, C) from rank `from` to `to`: "D1 D2 D3".
inline std::string FaceUpRun(char suit, int from, int to) {
    std::string out;
    for (int r = from; r <= to; ++r) out += (out.empty() ? "" : " ") + std::string(1, suit) + std::to_string(r);
    return out;
}

// A table by pile index: 0-3 the foundations, 5 the waste, 6 the stock, 7-13 the columns.
using Piles = std::map<int, std::string>;

// Every foundation holds ace to queen and the first four columns their suit's king: four taps win.
inline Piles FourKingsLeft() {
    Piles piles;
    for (int s = 0; s < 4; ++s) {
        piles[s] = FaceUpRun("DHSC"[s], 1, 12);
        piles[7 + s] = FaceUpRun("DHSC"[s], 13, 13);
    }
    return piles;
}

// The saved game's keys and stored texts for the table (a pile it does not name is empty), with
// the game type ("0" normal, "1" daily), the date it was dealt on and the "Stats" text.
inline std::vector<std::pair<std::string, std::string>> SavedGame(const Piles& piles, const std::string& gameType,
                                                                  const std::string& date, const std::string& stats) {
    auto pile = [&piles](int index) {
        const auto it = piles.find(index);
        return StoredPile(index, it == piles.end() ? "" : it->second);
    };
    std::vector<std::pair<std::string, std::string>> keys;
    for (int s = 0; s < 4; ++s) keys.emplace_back("SaveHistory_CardSite_" + std::to_string(s), pile(s));
    for (int c = 7; c <= 13; ++c) keys.emplace_back("SaveHistory_CardAnchor_" + std::to_string(c), pile(c));
    keys.emplace_back("SaveHistory_CardDraw", pile(5));
    keys.emplace_back("SaveHistory_CardDeck", pile(6));
    keys.emplace_back("SaveHistory_GameType", gameType);
    keys.emplace_back("SaveHistory_DateTime", date);
    keys.emplace_back("Stats", stats);
    return keys;
}

// Writes the keys into a store (any type with SetString(key, text)).
template <class Store>
void Put(Store& store, const std::vector<std::pair<std::string, std::string>>& keys) {
    for (const auto& [key, text] : keys) store.SetString(key, text);
}

}  // namespace fhtest
