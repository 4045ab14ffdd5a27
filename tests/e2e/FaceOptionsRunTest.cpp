// The real program's card faces under the face options: a stored four-colour deck paints the
// resumed table's diamonds blue and clubs green, the large index draws more ink in a card's corner
// than the classic faces, and the options chosen on the card-face screen change the table at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "ScreenshotPixels.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The ink of a rectangle of a card's face, by colour.
struct Ink {
    int red = 0, blue = 0, green = 0, dark = 0;
    int All() const { return red + blue + green + dark; }
};

Ink Look(const fs::path& png, int x0, int y0, int w, int h) {
    Ink out;
    ForEachPixel(png, x0, y0, w, h, [&out](int r, int g, int b) {
        if (r > g + 60 && r > b + 60)
            ++out.red;
        else if (b > r + 60 && b > g + 20)
            ++out.blue;
        else if (g > r + 40 && g > b + 10)
            ++out.green;
        else if (r + g + b < 240)
            ++out.dark;
    });
    return out;
}

// A game in play with a card on each foundation: the two of diamonds, the ace of hearts, the three
// of spades and the ace of clubs.
void SeedGame(engine::PlayerPrefs& prefs) {
    const auto pile = [](int index, const std::string& cards) {
        return R"({"anchorIndex":)" + std::to_string(index) + R"(,"cards":[)" + cards + "]}";
    };
    const auto card = [](int suit, int rank, bool up) {
        return R"({"suit":)" + std::to_string(suit) + R"(,"rank":)" + std::to_string(rank) + R"(,"flip":)" +
               (up ? "true" : "false") + "}";
    };
    prefs.SetString("SaveHistory_CardSite_0", pile(0, card(0, 1, true) + "," + card(0, 2, true)));
    prefs.SetString("SaveHistory_CardSite_1", pile(1, card(1, 1, true)));
    prefs.SetString("SaveHistory_CardSite_2",
                    pile(2, card(2, 1, true) + "," + card(2, 2, true) + "," + card(2, 3, true)));
    prefs.SetString("SaveHistory_CardSite_3", pile(3, card(3, 1, true)));
    // The other 45 cards: one face-up card on each column, the rest in the stock.
    std::string stock;
    int column = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            if ((suit == 0 && rank <= 2) || (suit != 2 && rank == 1) || (suit == 2 && rank <= 3)) continue;
            if (rank == 13 && column < 4) {
                prefs.SetString("SaveHistory_CardAnchor_" + std::to_string(7 + column),
                                pile(7 + column, card(suit, rank, true)));
                ++column;
                continue;
            }
            stock += (stock.empty() ? "" : ",") + card(suit, rank, false);
        }
    for (; column < 7; ++column)
        prefs.SetString("SaveHistory_CardAnchor_" + std::to_string(7 + column), pile(7 + column, ""));
    prefs.SetString("SaveHistory_CardDraw", pile(5, ""));
    prefs.SetString("SaveHistory_CardDeck", pile(6, stock));
    prefs.SetString("SaveHistory_GameType", "0");
    prefs.SetString("SaveHistory_DateTime", "12/24/2026");
    prefs.SetString("Stats", R"({"score":45,"moves":18,"timeElapse":95})");
}

// Portrait 720 x 1280, right-handed: the foundations' cards stand 103 pixels apart from x = 3, their
// tops at y = 96; the corner holds the rank figure in every face variant.
Ink Corner(const fs::path& shot, int foundation) { return Look(shot, 4 + 103 * foundation, 97, 50, 50); }

// The seeded game played by a script that ends with a screenshot of the table.
ProgramRun RunTable(const fs::path& dir, const std::string& script, const fs::path& shot) {
    std::ofstream(dir / "run.script") << script << "screenshot " << shot.string() << "\nquit\n";
    return ProgramRun::Start(
        dir, {"--headless", "--size", "720x1280", "--data-dir", (dir / "data").string(), "--log-level", "info",
              "--seed", "5", "--start-time", "1798113600", "--script", (dir / "run.script").string()});
}

TEST(FaceOptionsRunTest, TheStoredFaceOptionsPaintTheResumedTable) {
    struct Case {
        int four, large;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    int classicInk = 0, largeInk = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("fourColorDeck " + std::to_string(c.four) + ", largeIndex " + std::to_string(c.large));
        const fs::path dir =
            ProgramRun::NewFolder("FaceOptionsRunTest-" + std::to_string(c.four) + std::to_string(c.large));
        fs::create_directories(dir / "data");
        {
            engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
            SeedGame(prefs);
            prefs.SetInt("fourColorDeck", c.four);
            prefs.SetInt("largeIndex", c.large);
            prefs.Save();
        }
        const fs::path shot = dir / "table.png";
        const ProgramRun run = RunTable(dir, "wait 3\n", shot);
        ASSERT_EQ(run.exitCode, 0) << run.log;

        const auto corner = [&shot](int foundation) { return Corner(shot, foundation); };
        const Ink diamonds = corner(0), hearts = corner(1), spades = corner(2), clubs = corner(3);
        EXPECT_GT(hearts.red, 60);
        EXPECT_GT(spades.dark, 60);
        EXPECT_LT(spades.blue + spades.green, 10);
        if (c.four) {
            EXPECT_GT(diamonds.blue, 60);
            EXPECT_LT(diamonds.red, 10);
            EXPECT_GT(clubs.green, 60);
            EXPECT_LT(clubs.dark, clubs.green / 4);
        } else {
            EXPECT_GT(diamonds.red, 60);
            EXPECT_LT(diamonds.blue, 10);
            EXPECT_GT(clubs.dark, 60);
            EXPECT_LT(clubs.green, 10);
        }
        const int ink = diamonds.All() + hearts.All() + spades.All() + clubs.All();
        (c.large ? largeInk : classicInk) += ink;
        if (!HasFailure()) fs::remove_all(dir);
    }
    // The heavier, larger figures: clearly more ink in the same corners.
    EXPECT_GT(largeInk, classicInk * 13 / 10);
}

// The player opens the card-face screen from the theme list, turns the four colours on and closes
// it: the table behind already shows them, and they are stored.
TEST(FaceOptionsRunTest, TheFourColoursChosenOnTheCardFaceScreenShowAtOnce) {
    const fs::path dir = ProgramRun::NewFolder("FaceOptionsRunTest-chosen");
    fs::create_directories(dir / "data");
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        SeedGame(prefs);
        prefs.Save();
    }
    const fs::path shot = dir / "table.png";
    const ProgramRun run = RunTable(dir,
                                    "wait 1.5\npress Theme/Button\nwait 1\npress Looks/CardFaces\nwait 1.2\n"
                                    "press Panel/FourColor\nwait 0.5\npress uiCardFront/Panel/Done\nwait 1\n",
                                    shot);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("looks: the cards show the four-colour deck"), std::string::npos) << run.log;
    EXPECT_GT(Corner(shot, 0).blue, 60) << "the two of diamonds";
    EXPECT_GT(Corner(shot, 3).green, 60) << "the ace of clubs";
    engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
    EXPECT_EQ(prefs.GetInt("fourColorDeck", 0), 1);
    EXPECT_EQ(prefs.GetInt("largeIndex", 0), 0);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
