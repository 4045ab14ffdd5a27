// Any text through the lenient JSON record reader: no crash, no exception, and what it read writes
// back to text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/data/JsonRecord.h"
#include "tests/fuzz/RecordRoundTrip.h"

namespace fuzz {

enum class Suit : std::int8_t { Diamonds, Hearts, Spades, Clubs };

struct Card {
    Suit suit = Suit::Diamonds;
    int rank = 1;
    bool flip = false;
    bool operator==(const Card&) const = default;
};
FH_JSON_RECORD(Card, suit, rank, flip)

struct Save {
    std::string name;
    std::vector<Card> cards;
    std::vector<std::vector<int>> piles;
    std::map<int, Card> byIndex;
    std::map<std::string, double> weights;
    std::optional<std::uint32_t> best;
    float scale = 1;
    std::int64_t stamp = 0;
    std::uint8_t small = 0;
    bool operator==(const Save&) const = default;
};
FH_JSON_RECORD(Save, name, cards, piles, byIndex, weights, best, scale, stamp, small)

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::CheckRoundTrip<fuzz::Save>(text);
    (void)engine::FromJson<std::vector<fuzz::Card>>(text);
    return 0;
}
