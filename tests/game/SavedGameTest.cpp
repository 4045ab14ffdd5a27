// The saved game's date texts and the check that stored piles make one whole table.
#include <gtest/gtest.h>

#include "engine/data/JsonRecord.h"
#include "game/SavedGame.h"
#include "table/CardSlotData.h"
#include "tests/support/CardNotation.h"

namespace VantorGame {
namespace {

// Checks two gates for saved data: a date text must follow month/day/year and name a real day, and
// the stored piles must together hold the 52 cards once apiece. Piles turns card notation into the
// key and JSON pairs that CheckTable reads. A table that fails must also name the pile at fault,
// so the key numbers follow the order of the piles.
TEST(SavedGameTest, DatesReadBackAsTheyAreWrittenAndNothingElseParses) {
    const auto day = engine::Clock::DateOf(engine::Clock::DayStamp(2028, 2, 29));
    EXPECT_EQ(SavedGame::FormatDate(day), "02/29/2028");
    const auto back = SavedGame::ParseDate("02/29/2028");
    ASSERT_TRUE(back);
    // Days count from 1, so January's 31 plus 29 gives 60.
    EXPECT_EQ(back->dayOfYear, 60);
    // Month and day may lack the leading zero that FormatDate writes.
    EXPECT_TRUE(SavedGame::ParseDate("1/5/2027"));
    for (const char* bad : {"13/01/2026", "00/10/2026", "02/29/2027", "04/31/2026", "12/24/26", "12-24-2026",
                            "12/24/2026/1", " 12/24/2026", "a2/24/2026", ""})
        EXPECT_FALSE(SavedGame::ParseDate(bad)) << bad;
}

std::vector<std::pair<std::string, std::string>> Piles(const std::vector<std::string>& texts) {
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < texts.size(); ++i)
        out.emplace_back("key" + std::to_string(i),
                         engine::ToJson(CardSlotData{static_cast<int>(i), fhtest::ParsePile(texts[i])}));
    return out;
}

TEST(SavedGameTest, OnlyAllFiftyTwoCardsEachOnceMakeATable) {
    std::string spades, clubs;
    for (int r = 1; r <= 13; ++r) spades += " S" + std::to_string(r);
    // Clubs stop at 12, so a whole table has to add C13; left as they are, the piles hold 13 + 12
    // + 13 + 13 = 51 cards.
    for (int r = 1; r <= 12; ++r) clubs += " c" + std::to_string(r);
    std::string diamonds, hearts;
    for (int r = 1; r <= 13; ++r) diamonds += " D" + std::to_string(r);
    for (int r = 1; r <= 13; ++r) hearts += " h" + std::to_string(r);
    struct Case {
        std::vector<std::string> piles;
        bool whole;
        const char* badKey;
    };
    // A repeated or unknown card is blamed on the pile that holds it, a shortage on the last pile,
    // key3.
    const Case cases[] = {
        {{spades, clubs + " C13", diamonds, hearts}, true, ""},
        {{spades, clubs, diamonds, hearts}, false, "key3"},                    // the king of clubs is missing
        {{spades, clubs + " C13", diamonds + " S4", hearts}, false, "key2"},   // 53, one card twice
        {{spades, clubs + " C13", diamonds, hearts + " H14"}, false, "key3"},  // no such card
    };
    for (const Case& c : cases) {
        std::string badKey, why;
        EXPECT_EQ(SavedGame::CheckTable(Piles(c.piles), badKey, why), c.whole) << why;
        if (!c.whole) {
            EXPECT_EQ(badKey, c.badKey) << why;
        }
    }
    std::string badKey, why;
    auto piles = Piles({spades, clubs + " C13", diamonds, hearts});
    // Text cut off inside the card array must fail under its own key, though the other three piles
    // are intact.
    piles[1].second = "{\"anchorIndex\":1,\"cards\":[";
    EXPECT_FALSE(SavedGame::CheckTable(piles, badKey, why));
    EXPECT_EQ(badKey, "key1");
}

}  // namespace
}  // namespace VantorGame
