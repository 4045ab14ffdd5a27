// Piles in the saved game's stored form, written in the tests' card notation, for seeding the store.
#pragma once

#include <string>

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

}  // namespace fhtest
