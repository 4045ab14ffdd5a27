// The real program with the solver at the player's side: a proven loss announced once, the way
// back to the last winnable position, the demo that wins from there, and the keyboard's redo.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/StoredPiles.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStart = "1798113600";  // 2026-12-24 12:00 UTC

// The shipped winning deal `id` as the saved game's piles, just dealt: each column's last card
// face up, the stock in the deal's order.
std::map<int, std::string> DealtPiles(int id) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/assets/Levels/winningLevel.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    const std::string line = list.at(std::to_string(id)).at("data").get<std::string>();
    std::map<int, std::string> piles;
    std::istringstream groups(line);
    std::string group;
    int index = 0;
    while (std::getline(groups, group, '|')) {
        std::istringstream tokens(group);
        std::vector<std::string> cards;
        for (std::string t; tokens >> t;) {
            const int code = std::stoi(t.substr(0, t.find('-')));
            const char suit = "SHCD"[code];  // deal lines: 0 spades, 1 hearts, 2 clubs, 3 diamonds
            cards.push_back(std::string(1, suit) + t.substr(t.find('-') + 1));
        }
        std::string text;
        for (size_t i = 0; i < cards.size(); ++i) {
            std::string c = cards[i];
            const bool up = index < 7 && i + 1 == cards.size();
            if (!up) c[0] = static_cast<char>(std::tolower(c[0]));
            text += (text.empty() ? "" : " ") + c;
        }
        piles[index < 7 ? 7 + index : 6] = text;
        ++index;
    }
    return piles;
}

void SeedDeal(const fs::path& data, int id, bool winnableCheck, int animationSpeed = 1) {
    engine::PlayerPrefs prefs(data / engine::PlayerPrefs::kFileName);
    fhtest::Put(prefs, fhtest::SavedGame(DealtPiles(id), "0", "12/24/2026", R"({"score":0,"moves":0,"timeElapse":0})"));
    if (winnableCheck) prefs.SetInt("winnableCheck", 1);
    if (animationSpeed != 1) prefs.SetInt("animationSpeed", animationSpeed);
    prefs.Save();
}

ProgramRun RunScript(const fs::path& dir, const std::string& script, const char* logLevel = "info") {
    std::ofstream(dir / "run.script") << script;
    return ProgramRun::Start(dir, {"--headless", "--data-dir", (dir / "data").string(), "--log-level", logLevel,
                                   "--seed", "3", "--start-time", kStart, "--script", (dir / "run.script").string()});
}

size_t At(const std::string& log, const std::string& text) { return log.find(text); }

// Winning deal 1085: tapping the nine of spades, the first column's only card, lays it on the ten
// of hearts, and from that table no line wins. Cards fly instantly, so the demo makes a move a frame.
TEST(SolverRunTest, AProvenLossLeadsBackToTheLastWinnablePositionFromWhichTheDemoWins) {
    const fs::path dir = ProgramRun::NewFolder("solver-loss");
    fs::create_directories(dir / "data");
    SeedDeal(dir / "data", 1085, true, 3);
    const ProgramRun run = RunScript(dir, "wait 1\ntap 51 300\nwait 2\nscreenshot " + (dir / "lost.png").string() +
                                              "\npress UIMessageBox/Panel/Confirm\nwait 1\n"
                                              "press Game/Button\nwait 1\npress Aids/Panel/Demo\nwait 8\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const size_t winnable = At(run.log, "after 0 moves the table is winnable");
    const size_t lost = At(run.log, "after 1 moves the table is lost");
    const size_t back = At(run.log, "undo to the last winnable position, 1 moves back");
    const size_t line = At(run.log, "the demo plays a line of");
    const size_t won = At(run.log, "the demo has won the deal");
    ASSERT_NE(winnable, std::string::npos) << run.log;
    ASSERT_NE(lost, std::string::npos) << run.log;
    ASSERT_NE(back, std::string::npos) << run.log;
    ASSERT_NE(line, std::string::npos) << run.log;
    ASSERT_NE(won, std::string::npos) << run.log;
    EXPECT_LT(winnable, lost);
    EXPECT_LT(lost, back);
    EXPECT_LT(back, line);
    EXPECT_LT(line, won);
    EXPECT_NE(At(run.log, "fernhollow: game won"), std::string::npos) << run.log;
    fs::remove_all(dir);
}

struct Stored {
    int stock = -1, waste = -1, score = -1, moves = -1;
    std::string piles;  // every pile's text
};

Stored Read(const fs::path& data) {
    engine::PlayerPrefs prefs(data / engine::PlayerPrefs::kFileName);
    auto count = [&](const char* key) {
        const auto j = nlohmann::json::parse(prefs.GetString(key), nullptr, false);
        return j.is_object() && j.contains("cards") ? static_cast<int>(j["cards"].size()) : -1;
    };
    Stored s;
    s.stock = count("SaveHistory_CardDeck");
    s.waste = count("SaveHistory_CardDraw");
    const auto stats = nlohmann::json::parse(prefs.GetString("Stats"), nullptr, false);
    if (stats.is_object()) {
        s.score = stats.value("score", -1);
        s.moves = stats.value("moves", -1);
    }
    for (int i = 0; i < 14; ++i) {
        if (i == 4) continue;
        const std::string key = i < 4    ? "SaveHistory_CardSite_" + std::to_string(i)
                                : i == 5 ? std::string("SaveHistory_CardDraw")
                                : i == 6 ? std::string("SaveHistory_CardDeck")
                                         : "SaveHistory_CardAnchor_" + std::to_string(i);
        s.piles += prefs.GetString(key) + "\n";
    }
    return s;
}

// The undo to the last winnable position goes through the ordinary undo: after the losing move
// of deal 1085, the message box's undo leaves the piles, score and moves a player's own undo leaves.
TEST(SolverRunTest, TheUndoToWinnableLeavesWhatThePlayersOwnUndoLeaves) {
    const fs::path guided = ProgramRun::NewFolder("solver-guided");
    fs::create_directories(guided / "data");
    SeedDeal(guided / "data", 1085, true, 3);
    ProgramRun run = RunScript(guided,
                               "wait 1\ntap 51 300\nwait 2\npress UIMessageBox/Panel/Confirm\nwait 1\n"
                               "background\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_NE(At(run.log, "undo to the last winnable position, 1 moves back"), std::string::npos) << run.log;

    const fs::path own = ProgramRun::NewFolder("solver-own-undo");
    fs::create_directories(own / "data");
    SeedDeal(own / "data", 1085, false, 3);
    run = RunScript(own, "wait 1\ntap 51 300\nwait 2\nkey u\nwait 1\nbackground\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const Stored a = Read(guided / "data"), b = Read(own / "data");
    EXPECT_EQ(a.piles, b.piles);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.moves, 2);  // the move and its undo
    fs::remove_all(guided);
    fs::remove_all(own);
}

// Three moves of deal 1085 (the nine of spades onto the ten of hearts, which turns a card, and two
// turns of the stock), then three undos and three redos, give the piles and score of the three
// moves again; every undo and redo counts as a move, as a player's own would.
TEST(SolverRunTest, RedoAfterThreeUndosGivesBackThePilesAndScore) {
    const std::string moves = "wait 1\ntap 51 300\nwait 0.5\nkey d\nwait 0.5\nkey space\nwait 0.5\n";
    const fs::path played = ProgramRun::NewFolder("solver-played");
    fs::create_directories(played / "data");
    SeedDeal(played / "data", 1085, false);
    ASSERT_EQ(RunScript(played, moves + "background\nquit\n").exitCode, 0);
    const Stored before = Read(played / "data");
    ASSERT_EQ(before.moves, 3);
    ASSERT_EQ(before.waste, 2);

    const fs::path redone = ProgramRun::NewFolder("solver-redone");
    fs::create_directories(redone / "data");
    SeedDeal(redone / "data", 1085, false);
    const ProgramRun run = RunScript(redone, moves +
                                                 "key ctrl+z\nwait 0.3\nkey u\nwait 0.3\nkey ctrl+z\nwait 0.5\n"
                                                 "key ctrl+y\nwait 0.3\nkey ctrl+shift+z\nwait 0.3\nkey ctrl+y\n"
                                                 "wait 0.5\nbackground\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const Stored after = Read(redone / "data");
    EXPECT_EQ(after.piles, before.piles);
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(after.moves, before.moves + 6);
    fs::remove_all(played);
    fs::remove_all(redone);
}

// The keyboard: D and Space turn stock cards, U and Ctrl+Z undo, H shows a hint, N deals anew;
// no key acts while the quit prompt is open.
TEST(SolverRunTest, TheKeyboardShortcutsDoTheirJobs) {
    const fs::path dir = ProgramRun::NewFolder("solver-keys");
    fs::create_directories(dir / "data");
    SeedDeal(dir / "data", 1085, false);
    ProgramRun run = RunScript(dir,
                               "wait 1\nkey d\nwait 0.3\nkey space\nwait 0.3\nkey d\nwait 0.3\nkey u\nwait 0.3\n"
                               "key h\nwait 2\nkey escape\nwait 0.5\nkey d\nwait 0.5\nbackground\nquit\n",
                               "debug");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    Stored s = Read(dir / "data");
    EXPECT_EQ(s.waste, 2) << "three turns, one undone; the D under the quit prompt did nothing";
    EXPECT_EQ(s.stock, 22);
    EXPECT_EQ(s.moves, 4);
    EXPECT_NE(run.log.find("PlayShowHintAni"), std::string::npos) << run.log;

    run = RunScript(dir, "wait 1\nkey ctrl+z\nwait 0.3\nkey n\nwait 4\nbackground\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("roundId="), std::string::npos) << "N deals a new winning deal\n" << run.log;
    s = Read(dir / "data");
    EXPECT_EQ(s.stock + s.waste, 24);
    fs::remove_all(dir);
}

// On deal 1085 the game's own hint offers the nine of spades onto the ten of hearts, the move
// that loses; with the solver's hints the hint points at the stock, the winning line's first move.
TEST(SolverRunTest, TheSolversHintShowsTheWinningLinesMove) {
    const fs::path dir = ProgramRun::NewFolder("solver-hint");
    fs::create_directories(dir / "data");
    SeedDeal(dir / "data", 1085, false);
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        prefs.SetInt("smartHints", 1);
        prefs.Save();
    }
    const ProgramRun run = RunScript(dir, "wait 1.5\nkey h\nwait 2\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("the hint shows the winning line's next move 6>5x1"), std::string::npos) << run.log;
    fs::remove_all(dir);
}

// The level of the winning deal `id` in the shipped list.
double LevelOf(int id) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/assets/Levels/winningLevel.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    return list.at(std::to_string(id)).at("lv").get<double>();
}

// The ids of the winning deals the log says were dealt from a chosen level.
std::vector<int> ChosenDeals(const std::string& log) {
    std::vector<int> out;
    for (size_t at = log.find("roundId="); at != std::string::npos; at = log.find("roundId=", at + 1)) {
        const size_t end = log.find('\n', at);
        const std::string line = log.substr(at, end - at);
        if (line.find(";chosen") != std::string::npos) out.push_back(std::stoi(line.substr(8)));
    }
    return out;
}

// Six taps on the menu's difficulty move it from Automatic to the hardest level, whose deals the
// Winning Deal button then deals; the choice is kept for the next start.
TEST(SolverRunTest, TheChosenDifficultyDealsFromItsLevelAndIsKept) {
    const fs::path dir = ProgramRun::NewFolder("solver-difficulty");
    fs::create_directories(dir / "data");
    SeedDeal(dir / "data", 1085, false, 3);
    std::string script = "wait 1\npress Game/Button\nwait 1\n";
    for (int i = 0; i < 6; ++i) script += "press Aids/Choice/Difficulty\nwait 0.2\n";
    script += "text Aids/Choice/Difficulty\nscreenshot " + (dir / "menu.png").string() +
              "\npress WinningDeal\nwait 4\nquit\n";
    ProgramRun run = RunScript(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Difficulty: Expert"), std::string::npos) << run.log;
    std::vector<int> dealt = ChosenDeals(run.log);
    ASSERT_EQ(dealt.size(), 1u) << run.log;
    EXPECT_EQ(LevelOf(dealt[0]), 4.0);
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        EXPECT_EQ(prefs.GetInt("difficulty", -2), 5);
    }

    run = RunScript(dir, "wait 2\nkey n\nwait 4\nkey n\nwait 4\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    dealt = ChosenDeals(run.log);
    ASSERT_GE(dealt.size(), 2u) << run.log;  // the first deal of the start too, when nothing is resumed
    for (int id : dealt) EXPECT_EQ(LevelOf(id), 4.0) << id;
    EXPECT_NE(dealt[dealt.size() - 1], dealt[dealt.size() - 2]);
    fs::remove_all(dir);
}

// The cards of a stored pile, and of the same pile as the shipped deal lays it.
nlohmann::json StoredCards(const std::string& stored) {
    const auto j = nlohmann::json::parse(stored, nullptr, false);
    return j.is_object() && j.contains("cards") ? j["cards"] : nlohmann::json();
}

// In the new-game menu, a number no list holds says so and deals nothing; the field is then
// emptied and the winning deal 42 typed with its letter is dealt exactly as its list holds it, and
// the menu then names it as the deal on the table.
TEST(SolverRunTest, ADealTypedByItsNumberIsThatDeal) {
    const fs::path dir = ProgramRun::NewFolder("solver-number");
    fs::create_directories(dir / "data");
    SeedDeal(dir / "data", 1085, false);
    std::string script =
        "wait 1\npress Game/Button\nwait 1\n"
        "press Aids/Number/Field\ntype 9999\nkey enter\nwait 0.3\ntext Aids/Number/Status\n"
        "screenshot " +
        (dir / "menu.png").string() + "\npress Aids/Number/Field\n";
    for (int i = 0; i < 4; ++i) script += "key backspace\n";
    script +=
        "type n42\nwait 0.2\npress Aids/Number/Deal\nwait 4\npress Game/Button\nwait 1\n"
        "text Aids/Number/Field/Placeholder\nbackground\nquit\n";
    const ProgramRun run = RunScript(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("This deal: n42"), std::string::npos) << "the menu names the deal on the table\n" << run.log;
    EXPECT_NE(run.log.find("No deal has this number."), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("roundId=9999"), std::string::npos) << run.log;
    ASSERT_NE(run.log.find("roundId=42;"), std::string::npos) << run.log;

    engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
    for (const auto& [index, cards] : DealtPiles(42)) {
        SCOPED_TRACE(index);
        const std::string key = index == 6 ? "SaveHistory_CardDeck" : "SaveHistory_CardAnchor_" + std::to_string(index);
        EXPECT_EQ(StoredCards(prefs.GetString(key)), StoredCards(fhtest::StoredPile(index, cards)));
    }
    fs::remove_all(dir);
}

// The game time the nine of spades' flight took, as the log tells it; -1 without such a line.
double NineOfSpadesFlight(const std::string& log) {
    const std::string mark = "Card suit = Spades, rank = 9, flip = True flew for ";
    const size_t at = log.rfind(mark);
    return at == std::string::npos ? -1 : std::stod(log.substr(at + mark.size()));
}

// The tap on deal 1085's nine of spades flies it onto the ten of hearts: slow takes twice the
// normal flight, fast half, instant no more than the frame it starts in (headless frames are
// 1/60 s of game time, so a flight's end is known to a frame).
TEST(SolverRunTest, EachAnimationSpeedScalesTheFlightTime) {
    const double factors[] = {2, 1, 0.5, 0};
    std::vector<std::future<ProgramRun>> runs;
    std::vector<fs::path> dirs;
    for (int speed = 0; speed < 4; ++speed) {
        const fs::path dir = ProgramRun::NewFolder("solver-speed-" + std::to_string(speed));
        fs::create_directories(dir / "data");
        SeedDeal(dir / "data", 1085, false, speed);
        dirs.push_back(dir);
        runs.push_back(std::async(std::launch::async,
                                  [dir] { return RunScript(dir, "wait 1\ntap 51 300\nwait 1\nquit\n", "debug"); }));
    }
    std::vector<double> flight;
    for (auto& r : runs) {
        const ProgramRun run = r.get();
        ASSERT_EQ(run.exitCode, 0) << run.log;
        flight.push_back(NineOfSpadesFlight(run.log));
        ASSERT_GE(flight.back(), 0) << run.log;
    }
    const double normal = flight[1], frame = 1.0 / 60;
    ASSERT_GT(normal, 5 * frame);
    for (int speed = 0; speed < 4; ++speed)
        EXPECT_NEAR(flight[static_cast<size_t>(speed)], normal * factors[speed], frame * 1.01) << "speed " << speed;
    for (const fs::path& dir : dirs) fs::remove_all(dir);
}

// Every optional aid is reached by taps: the new-game menu's Play options, a tap on each toggle,
// the animation speed moved on from normal to slow through fast and instant, the difficulty from
// Automatic to the first two levels; each is stored at once and shown again at the next start.
TEST(SolverRunTest, EveryPlayOptionIsSetByTaps) {
    const fs::path dir = ProgramRun::NewFolder("solver-options");
    fs::create_directories(dir / "data");
    SeedDeal(dir / "data", 1085, false);
    std::string script = "wait 1\npress Game/Button\nwait 1\npress Aids/Choice/PlayOptions\nwait 1\n";
    for (const char* row : {"WinnableCheck", "SmartHints", "StockCount", "FourColorDeck", "LargeIndex"})
        script += std::string("press wrap/") + row + "\nwait 0.1\n";
    for (int i = 0; i < 3; ++i) script += "press wrap/AnimationSpeed\nwait 0.1\n";
    for (int i = 0; i < 2; ++i) script += "press wrap/Difficulty\nwait 0.1\n";
    script += "text wrap/AnimationSpeed\ntext wrap/Difficulty\nkey escape\nwait 0.5\nbackground\nquit\n";
    ProgramRun run = RunScript(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Animation speed: Slow"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Difficulty: Easy"), std::string::npos) << run.log;
    {
        engine::PlayerPrefs prefs(dir / "data" / engine::PlayerPrefs::kFileName);
        for (const char* key : {"winnableCheck", "smartHints", "stockCount", "fourColorDeck", "largeIndex"})
            EXPECT_EQ(prefs.GetInt(key, -1), 1) << key;
        EXPECT_EQ(prefs.GetInt("animationSpeed", -1), 0);
        EXPECT_EQ(prefs.GetInt("difficulty", -2), 1);
    }
    run = RunScript(dir,
                    "wait 1\npress Game/Button\nwait 1\npress Aids/Choice/PlayOptions\nwait 1\n"
                    "text wrap/AnimationSpeed\nscreenshot " +
                        (dir / "options.png").string() + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Animation speed: Slow"), std::string::npos) << run.log;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
