// The real program playing whole games headless: the first deal, taps and drags, leaving and coming back,
// restart, a win, and kills while it saves.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/SavedGame.h"

#include "tests/support/SavedGameKeys.h"
namespace e2e {
namespace {

namespace fs = std::filesystem;

// 2026-12-24 12:00 UTC: the clock moves with game time, so runs repeat exactly.
constexpr const char* kStart = "1798113600";

// Layout positions of the main screen (720 x 1280): the piles' places and the controls.
constexpr float kColumnX[] = {51.43f, 154.29f, 257.14f, 360.0f, 462.86f, 565.71f, 668.57f};
constexpr float kTopRowY = 163, kColumnTopEdge = 256;
constexpr float kStockX = 668.57f;
// Restart is in the new-game menu that the bar's Game button opens.
constexpr float kGameX = 360, kRestartX = 220, kRestartY = 960, kButtonsY = 1214, kConfirmY = 1086;
// The deal's caption stands above the bottom bar at the left; the top bar ends at row 96.
constexpr int kCaptionRight = 260, kCaptionTop = 1088, kTopBarBottom = 96,
              kBottomBarTop = 1148;  // pixels at 720 x 1280

std::map<std::string, std::string> Stored(const fs::path& data) {
    std::map<std::string, std::string> out;
    engine::PlayerPrefs prefs(data / engine::PlayerPrefs::kFileName);
    for (const char* key : fhtest::kSavedKeys) out[key] = prefs.GetString(key);
    out["CardDeck"] = prefs.GetString("CardDeck");
    out["CardAnchor_13"] = prefs.GetString("CardAnchor_13");
    return out;
}

int CardsIn(const std::string& pileText) {
    const auto j = nlohmann::json::parse(pileText, nullptr, false);
    return j.is_object() && j.contains("cards") ? static_cast<int>(j["cards"].size()) : -1;
}

int MovesIn(const std::string& statsText) {
    const auto j = nlohmann::json::parse(statsText, nullptr, false);
    return j.is_object() && j.contains("moves") ? j["moves"].get<int>() : -1;
}

bool WholeTable(const std::map<std::string, std::string>& stored, std::string& why) {
    std::vector<std::pair<std::string, std::string>> piles;
    for (const auto& [key, text] : stored)
        if (key.rfind("SaveHistory_Card", 0) == 0) piles.emplace_back(key, text);
    std::string badKey;
    const bool whole = VantorGame::SavedGame::CheckTable(piles, badKey, why);
    why = badKey + ": " + why;
    return whole;
}

// Whether two PNGs show the same table and top bar: the score, moves and time exactly, the table
// (between the bars) but for a few hundred stray pixels, a card's width nowhere near. The deal's
// caption and the bottom bar's tip are left out: a resumed game names no deal, and the tip shows
// from the second start on.
bool SameTable(const fs::path& a, const fs::path& b) {
    SDL_Surface* x = IMG_Load(a.c_str());
    SDL_Surface* y = IMG_Load(b.c_str());
    bool same = x && y && x->w == y->w && x->h == y->h;
    if (same) {
        SDL_Surface* xs = SDL_ConvertSurfaceFormat(x, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* ys = SDL_ConvertSurfaceFormat(y, SDL_PIXELFORMAT_RGBA32, 0);
        int tableDifferences = 0;
        for (int row = 0; row < kBottomBarTop && row < xs->h; ++row)
            for (int col = 0; col < xs->w; ++col) {
                if (row >= kCaptionTop && col < kCaptionRight) continue;
                const auto* p = static_cast<const uint8_t*>(xs->pixels) + row * xs->pitch + col * 4;
                const auto* q = static_cast<const uint8_t*>(ys->pixels) + row * ys->pitch + col * 4;
                if (std::memcmp(p, q, 4) == 0) continue;
                if (row < kTopBarBottom) same = false;
                ++tableDifferences;
            }
        same = same && tableDifferences < 400;
        SDL_FreeSurface(xs);
        SDL_FreeSurface(ys);
    }
    if (x) SDL_FreeSurface(x);
    if (y) SDL_FreeSurface(y);
    return same;
}

// The resource folder with a winning list of one easy deal under every beginners' id: the columns
// hold the aces to sevens so that tapping the column tops in order plays them all up, and the
// stock holds the eights to kings, so the automatic completion finishes the game.
struct EasyDeal {
    // Game suits: 0 diamonds, 1 hearts, 2 spades, 3 clubs; the deal lines code spades 0, hearts 1,
    // clubs 2 and diamonds 3.
    static std::string Token(int suit, int rank) {
        static const int code[] = {3, 1, 0, 2};
        return std::to_string(code[suit]) + "-" + std::to_string(rank);
    }
    // The column and layer (0 the top) of each tap in play order.
    static std::vector<std::pair<int, int>> Taps() {
        std::vector<std::pair<int, int>> out;
        for (int layer = 0; layer < 7; ++layer)
            for (int column = layer; column < 7; ++column) out.emplace_back(column, layer);
        return out;
    }
    static std::string Line() {
        std::vector<std::vector<std::string>> columns(7);  // top first while building
        int next = 0;
        for (auto [column, layer] : Taps()) {
            columns[static_cast<size_t>(column)].push_back(Token(next % 4, next / 4 + 1));
            ++next;
        }
        std::string line;
        for (auto& column : columns) {
            for (auto it = column.rbegin(); it != column.rend(); ++it) line += *it + " ";
            line += "|";
        }
        for (int rank = 8; rank <= 13; ++rank)
            for (int suit = 0; suit < 4; ++suit) line += Token(suit, rank) + " ";
        return line;
    }
    static fs::path Assets(const fs::path& dir) {
        const fs::path assets = dir / "assets";
        fs::copy(ProgramRun::Binary().parent_path() / "assets", assets, fs::copy_options::recursive);
        nlohmann::json list = nlohmann::json::object();
        for (int id : {2014, 386, 2702, 621, 1426, 2114, 1009, 1482, 2007, 2661, 411, 469, 216, 1747, 1595})
            list[std::to_string(id)] = {{"id", id}, {"data", Line()}, {"lv", 0}};
        std::ofstream(assets / "Levels" / "winningLevel.json") << list.dump();
        return assets;
    }
    // The tap (or, for the first card, a drag onto the first foundation) that plays the top card.
    static std::string Play(int column, int layer, bool drag) {
        const int cards = column + 1 - layer;
        const float x = kColumnX[column];
        const float y = kColumnTopEdge + 15.0f * static_cast<float>(cards - 1) + 60;
        std::ostringstream out;
        if (drag)
            out << "drag " << x << " " << y << " " << kColumnX[0] << " " << kTopRowY << " 0.4\n";
        else
            out << "tap " << x << " " << y << "\n";
        out << "wait 0.35\n";
        return out.str();
    }
};

class GameRunTest : public ProgramFolderTest {
protected:
    ProgramRun Run(const std::string& name, const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--log-level", "info", "--seed", "11", "--start-time", kStart};
        args.insert(args.end(), more.begin(), more.end());
        return RunScript(script, args, name);
    }
};

TEST_F(GameRunTest, DealPlayLeaveResumeRestartAndWin) {
    const fs::path assets = EasyDeal::Assets(dir_);
    const std::vector<std::string> easy = {"--assets", assets.string()};
    const auto taps = EasyDeal::Taps();

    // First run: nothing before 1.2 s, then the deal; four cards played, one by a drag; leave.
    std::string script = "wait 1.15\nscreenshot before.png\nwait 1.25\nscreenshot dealt.png\n";
    for (size_t i = 0; i < 4; ++i) script += EasyDeal::Play(taps[i].first, taps[i].second, i == 0);
    script += "background\nscreenshot left.png\nquit\n";
    const ProgramRun first = Run("first", script, easy);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_NE(first.log.find("fernhollow: dealt n"), std::string::npos) << first.log;
    auto stored = Stored(dir_ / "data");
    for (const char* key : fhtest::kSavedKeys) EXPECT_FALSE(stored[key].empty()) << key;
    EXPECT_EQ(stored["SaveHistory_GameType"], "0");
    EXPECT_EQ(stored["SaveHistory_DateTime"], "12/24/2026");
    EXPECT_EQ(MovesIn(stored["Stats"]), 4) << stored["Stats"];
    EXPECT_EQ(CardsIn(stored["SaveHistory_CardSite_0"]) + CardsIn(stored["SaveHistory_CardSite_1"]) +
                  CardsIn(stored["SaveHistory_CardSite_2"]) + CardsIn(stored["SaveHistory_CardSite_3"]),
              4);
    EXPECT_EQ(CardsIn(stored["SaveHistory_CardAnchor_7"]), 0) << "the first card went up by a drag";
    EXPECT_EQ(CardsIn(stored["SaveHistory_CardDeck"]), 24);
    EXPECT_EQ(stored["SaveHistory_CardDeck"].find("\"flip\":true"), std::string::npos);
    EXPECT_FALSE(SameTable(dir_ / "before.png", dir_ / "dealt.png"));
    std::string why;
    EXPECT_TRUE(WholeTable(stored, why)) << why;

    // Second run: the same table, score, moves and time; then a restart deals the same deal.
    const ProgramRun second =
        Run("second",
            "wait 0.3\nscreenshot resumed.png\ntap " + std::to_string(kGameX) + " " + std::to_string(kButtonsY) +
                "\nwait 0.5\ntap " + std::to_string(kRestartX) + " " + std::to_string(kRestartY) +
                "\nwait 1\nscreenshot restarted.png\nbackground\nquit\n",
            easy);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_NE(second.log.find("resumed the saved game"), std::string::npos) << second.log;
    EXPECT_TRUE(SameTable(dir_ / "left.png", dir_ / "resumed.png")) << "the resumed table looks different";
    EXPECT_TRUE(SameTable(dir_ / "dealt.png", dir_ / "restarted.png")) << "the restart is not the deal";
    EXPECT_NE(second.log.find("fernhollow: restarted"), std::string::npos) << second.log;
    stored = Stored(dir_ / "data");
    EXPECT_EQ(stored["SaveHistory_CardAnchor_13"].substr(stored["SaveHistory_CardAnchor_13"].find("\"cards\"")),
              stored["CardAnchor_13"].substr(stored["CardAnchor_13"].find("\"cards\"")));
    EXPECT_EQ(MovesIn(stored["Stats"]), 0);

    // Third run: every card played, the offer confirmed, the game finishes by itself; then leave.
    script = "wait 0.3\n";
    for (size_t i = 0; i < taps.size(); ++i) script += EasyDeal::Play(taps[i].first, taps[i].second, false);
    script += "screenshot prompt.png\ntap 360 " + std::to_string(kConfirmY) + "\nwait 5\nbackground\nquit\n";
    const ProgramRun third = Run("third", script, easy);
    ASSERT_EQ(third.exitCode, 0) << third.log;
    EXPECT_NE(third.log.find("fernhollow: game won"), std::string::npos) << third.log;
    stored = Stored(dir_ / "data");
    for (const char* key : fhtest::kSavedKeys) EXPECT_TRUE(stored[key].empty()) << key << " = " << stored[key];

    // Fourth run: a new game is dealt.
    const ProgramRun fourth = Run("fourth", "wait 2.5\nquit\n", easy);
    ASSERT_EQ(fourth.exitCode, 0) << fourth.log;
    EXPECT_EQ(fourth.log.find("resumed the saved game"), std::string::npos) << fourth.log;
    EXPECT_NE(fourth.log.find("fernhollow: dealt n"), std::string::npos) << fourth.log;

    // The analytics file holds the game's events under their names.
    std::ifstream in(dir_ / "data" / "analytics.jsonl");
    std::stringstream events;
    events << in.rdbuf();
    for (const char* event : {"\"status\":\"Start\"", "\"status\":\"Complete\"", "LVUnfinish:Quit:MainLevel_"})
        EXPECT_NE(events.str().find(event), std::string::npos) << event << "\n" << events.str();
    for (const char* line :
         {"game_start_normal:Winning Deal", "game_total_normal:n", "game_replay_normal:n", "game_sucess_normal:"})
        EXPECT_NE((first.log + second.log + third.log).find(line), std::string::npos) << line;
}

// After the first deal, n taps on the stock, each once the card before has landed on the waste.
std::string StockTaps(int n) {
    std::string script = "wait 3\n";
    for (int i = 0; i < n; ++i)
        script += "tap " + std::to_string(kStockX) + " " + std::to_string(kTopRowY) + "\nwait 0.25\n";
    return script;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Kills at random instants while the program plays: every start finds a whole saved game that holds
// each move landed before the kill, but for the one whose frame had not ended.
TEST_F(GameRunTest, KillsWhileSavingLeaveAWholeSavedGame) {
    std::ofstream(dir_ / "play.script") << StockTaps(12) << "quit\n";
    // A small window: the kills need the program's saves, not its pictures.
    const std::vector<std::string> args = {
        "--headless", "--size",      "360x640", "--data-dir", (dir_ / "data").string(),       "--seed",
        "3",          "--log-level", "debug",   "--script",   (dir_ / "play.script").string()};
    // One whole run first: it deals and saves, and its length sets the window of the kills (a
    // build with sanitizers runs several times slower).
    const auto begun = std::chrono::steady_clock::now();
    const ProgramRun wholeRun = ProgramRun::Start(dir_, args);
    ASSERT_EQ(wholeRun.exitCode, 0) << wholeRun.log;
    ASSERT_EQ(Count(wholeRun.log, "fernhollow: move landed"), 12) << wholeRun.log;
    const double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> when(0.1 * length, length);
    // Two dozen in the suite; tools/soak/run.sh runs the long version (FH_KILL_RUNS=1000).
    const char* killRuns = std::getenv("FH_KILL_RUNS");
    const int kills = killRuns ? std::max(1, std::atoi(killRuns)) : 24;
    int resumed = 0, whole = 0;
    std::map<std::string, std::string> previous = Stored(dir_ / "data");
    for (int k = 0; k < kills; ++k) {
        const int before = previous.at("Stats").empty() ? -1 : MovesIn(previous.at("Stats"));
        const ProgramRun run = ProgramRun::Start(dir_, args, when(random), SIGKILL);
        EXPECT_EQ(run.log.find("is not resumed"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("[critical]"), std::string::npos) << run.log;
        const bool resumedHere = run.log.find("resumed the saved game") != std::string::npos;
        if (resumedHere) ++resumed;
        const auto stored = Stored(dir_ / "data");
        if (stored.at("Stats").empty()) continue;
        ++whole;
        std::string why;
        ASSERT_TRUE(WholeTable(stored, why)) << "kill " << k << ": " << why;
        // Only the stock is ever tapped: the waste holds the moves since the last recycling.
        const int moves = MovesIn(stored.at("Stats"));
        EXPECT_EQ(CardsIn(stored.at("SaveHistory_CardDraw")), moves % 25) << "kill " << k << ": a mixture";
        EXPECT_EQ(CardsIn(stored.at("SaveHistory_CardDraw")) + CardsIn(stored.at("SaveHistory_CardDeck")), 24);
        // The moves of this run went onto the resumed game, a new deal or, killed before either, none.
        const bool dealtHere = run.log.find("fernhollow: dealt ") != std::string::npos;
        const int base = resumedHere ? before : dealtHere ? 0 : moves;
        const int landed = Count(run.log, "fernhollow: move landed");
        EXPECT_TRUE(moves == base + landed || moves == base + landed - 1)
            << "kill " << k << ": " << landed << " moves landed on " << base << ", " << moves << " saved";
        if (!resumedHere && !dealtHere) {
            EXPECT_EQ(stored, previous) << "kill " << k << ": changed before the game was on the table";
        }
        previous = stored;
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(resumed, 0);
    const ProgramRun last = ProgramRun::Start(
        dir_, {"--headless", "--data-dir", (dir_ / "data").string(), "--log-level", "info", "--frames", "30"});
    EXPECT_EQ(last.exitCode, 0) << last.log;
    if (!previous.at("Stats").empty()) {
        EXPECT_NE(last.log.find("resumed the saved game"), std::string::npos) << last.log;
    }
}

// A pause (the script's background, a SIGTERM) at any instant of the first seconds after a start on a
// good saved game leaves that game in the store, and the next start resumes it.
TEST_F(GameRunTest, APauseJustAfterStartKeepsTheSavedGame) {
    const std::vector<std::string> small = {"--size", "360x640"};
    const ProgramRun setUp = Run("setup", StockTaps(3) + "quit\n", small);
    ASSERT_EQ(setUp.exitCode, 0) << setUp.log;
    const auto good = Stored(dir_ / "data");
    std::string why;
    ASSERT_TRUE(WholeTable(good, why)) << why;
    ASSERT_EQ(MovesIn(good.at("Stats")), 3);
    auto same = [&good](const std::map<std::string, std::string>& stored) {
        for (const auto& [key, text] : good)
            if (key != "Stats" && stored.at(key) != text) return false;
        return MovesIn(stored.at("Stats")) == MovesIn(good.at("Stats"));
    };

    // Every frame from the first until the game has been on the table for a few frames, then later.
    int afterResume = 0;
    auto pauseAt = [&](double at) {
        std::ostringstream pause;
        pause << "wait " << at << "\nbackground\nforeground\nwait 0.2\nquit\n";
        const ProgramRun run = Run("pause", pause.str(), small);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        const size_t resumedAt = run.log.find("resumed the saved game");
        ASSERT_NE(resumedAt, std::string::npos) << "pause at " << at << " s\n" << run.log;
        if (resumedAt < run.log.find("application paused")) ++afterResume;
        ASSERT_TRUE(same(Stored(dir_ / "data"))) << "pause at " << at << " s\n" << run.log;
    };
    for (int frame = 0; frame < 120 && afterResume < 3 && !HasFatalFailure(); ++frame) pauseAt(frame / 60.0);
    EXPECT_GE(afterResume, 3);
    for (double later : {0.5, 1.0, 2.0})
        if (!HasFatalFailure()) pauseAt(later);
    if (HasFatalFailure()) return;

    // SIGTERM at wall-clock instants across a start, up to well after the resume.
    const auto begun = std::chrono::steady_clock::now();
    ASSERT_EQ(Run("calibrate", "wait 0.5\nquit\n", small).exitCode, 0);
    const double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> when(0.02, length);
    std::ofstream(dir_ / "idle.script") << "wait 5\nquit\n";
    for (int k = 0; k < 8; ++k) {
        const double at = when(random);
        const ProgramRun run =
            ProgramRun::Start(dir_,
                              {"--headless", "--size", "360x640", "--data-dir", (dir_ / "data").string(), "--log-level",
                               "info", "--script", (dir_ / "idle.script").string()},
                              at, SIGTERM);
        EXPECT_EQ(run.log.find("is not resumed"), std::string::npos) << run.log;
        ASSERT_TRUE(same(Stored(dir_ / "data"))) << "SIGTERM at " << at << " s\n" << run.log;
    }
    const ProgramRun last = Run("last", "wait 0.5\nquit\n", small);
    EXPECT_NE(last.log.find("resumed the saved game"), std::string::npos) << last.log;
}

}  // namespace
}  // namespace e2e
