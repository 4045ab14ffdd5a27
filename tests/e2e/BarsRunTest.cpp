// The real program's tool bars and new-game menu: dealing from the menu, the hint and undo buttons, the top bar's figures.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Layout positions at 720 x 1280 while the goals screen does not exist: the bar shows Theme, Game,
// Hint and Undo spread over its width; the menu's box stands 140 units above the bottom.
constexpr int kBarY = 1214, kGameX = 360, kHintX = 496, kUndoX = 632;
// The two deal buttons share one row of the menu, so these taps mean something only after a tap on
// the Game button has opened it.
constexpr int kWinningX = 220, kRandomX = 500, kDealRowY = 832;
constexpr int kStockX = 669, kStockY = 163;
// Rows from 96 up to 1148 hold the table between the two bars, so a screenshot comparison can
// leave out changes in either bar.
constexpr int kTopBarBottom = 96, kBottomBarTop = 1148;  // pixels at 720 x 1280

// Each test builds a script as text, plays it through Run, then judges the run by its exit code,
// the order of its log lines, the screenshots left in the test's folder and the stored
// preferences.
class BarsRunTest : public ProgramFolderTest {
protected:
    // Seed and start time are the same for each run, so runs differ only in script, window size
    // and name.
    ProgramRun Run(const std::string& name, const std::string& script, const std::string& size = "720x1280") {
        return RunScript(script, {"--size", size, "--log-level", "info", "--seed", "11", "--start-time", "1798113600"},
                         name);
    }
    // Where `what` is found in the log at or after `from`; npos when it is not.
    static size_t After(const std::string& log, const std::string& what, size_t from) {
        // The result is where the match begins, so looking for the same text again from there
        // finds the same match. An npos is handed on, which makes a chain of searches stay failed
        // after its first gap.
        return from == std::string::npos ? from : log.find(what, from);
    }
    std::string Stored(const char* key) const { return Prefs().GetString(key); }
    // Pixels that differ between two screenshots within rows [from, to).
    int Differences(const char* a, const char* b, int from, int to) const {
        SDL_Surface* x = IMG_Load((dir_ / a).c_str());
        SDL_Surface* y = IMG_Load((dir_ / b).c_str());
        // Stays -1 when a screenshot can't be loaded or the two sizes differ, so a check for more
        // than 0 fails instead of passing on missing pictures.
        int out = -1;
        if (x && y && x->w == y->w && x->h == y->h) {
            // Both pictures are brought to the same four-byte format first, because the byte
            // comparison below would otherwise report a difference in format as a difference in
            // content.
            SDL_Surface* xs = SDL_ConvertSurfaceFormat(x, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_Surface* ys = SDL_ConvertSurfaceFormat(y, SDL_PIXELFORMAT_RGBA32, 0);
            out = 0;
            // A row adds 1 however many of its pixels differ, so rows 96 to 1148 give at most
            // 1052. The end is also cut to the picture's height.
            for (int row = from; row < to && row < xs->h; ++row)
                out += std::memcmp(static_cast<const uint8_t*>(xs->pixels) + row * xs->pitch,
                                   static_cast<const uint8_t*>(ys->pixels) + row * ys->pitch, xs->pitch) != 0;
            SDL_FreeSurface(xs);
            SDL_FreeSurface(ys);
        }
        if (x) SDL_FreeSurface(x);
        if (y) SDL_FreeSurface(y);
        return out;
    }
    static int CardsIn(const std::string& pileText) {
        const auto j = nlohmann::json::parse(pileText, nullptr, false);
        // Text that doesn't parse, or has no cards entry, gives -1, which keeps a pile that was
        // not stored apart from a stored empty pile, which gives 0.
        return j.is_object() && j.contains("cards") ? static_cast<int>(j["cards"].size()) : -1;
    }
    static size_t Count(const std::string& log, const std::string& what) {
        size_t n = 0;
        // The search moves on by one character, not by the length of the match, so overlapping
        // matches count too.
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }
    // The closing line break lets taps be joined directly with the next script command.
    static std::string Tap(int x, int y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
};

TEST_F(BarsRunTest, TheMenuDealsARandomAndAWinningDeal) {
    const std::string script = "wait 4\n" + Tap(kGameX, kBarY) + "wait 0.5\nscreenshot menu.png\n" +
                               Tap(kRandomX, kDealRowY) + "wait 4\n" + Tap(kGameX, kBarY) + "wait 0.5\n" +
                               Tap(kWinningX, kDealRowY) + "wait 4\nbackground\nquit\n";
    const ProgramRun run = Run("deal", script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Count(run.log, "fernhollow: dealt n"), 2u) << run.log;  // the first deal and the menu's
    EXPECT_EQ(Count(run.log, "fernhollow: dealt r"), 1u) << run.log;
    EXPECT_NE(run.log.find("game_start_random:Random Deal"), std::string::npos) << run.log;
    const size_t random = run.log.find("fernhollow: dealt r");
    // The opening deal also logs "dealt n", so the search starts at the random deal to prove that
    // another winning deal came after it.
    EXPECT_NE(run.log.find("fernhollow: dealt n", random), std::string::npos) << "no winning deal after the random";
    EXPECT_EQ(Stored("SaveHistory_GameType"), "0");
}

TEST_F(BarsRunTest, HintUndoAndTheTopBarFollowTheGame) {
    // A tap on the stock is always a move: it turns a card onto the waste. Undo looks disabled
    // while there is nothing to undo (a "tree" of a hidden look fails the run).
    const std::string script = "wait 4\nscreenshot dealt.png\ntree Undo/Button/Disabled\n" + Tap(kHintX, kBarY) +
                               "wait 0.3\nscreenshot hint.png\nwait 3\n" + Tap(kStockX, kStockY) +
                               "wait 1.5\nscreenshot moved.png\ntree Undo/Button/Enabled\n" + Tap(kUndoX, kBarY) +
                               "wait 1.5\nscreenshot undone.png\ntree Undo/Button/Disabled\nbackground\nquit\n";
    const ProgramRun run = Run("play", script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("hint_used:n"), std::string::npos) << run.log;
    // Only the table's rows are compared, so a change in the look of the tapped button can't pass
    // for a hint.
    EXPECT_GT(Differences("dealt.png", "hint.png", kTopBarBottom, kBottomBarTop), 0) << "no hint on the table";
    // Here only the top bar's rows count, since the turned card changes the table anyway.
    EXPECT_GT(Differences("dealt.png", "moved.png", 0, kTopBarBottom), 0) << "the top bar did not change";
    EXPECT_NE(run.log.find("undo_used:n"), std::string::npos) << run.log;
    EXPECT_EQ(CardsIn(Stored("SaveHistory_CardDraw")), 0) << "the undo left the card on the waste";
    // A fresh deal puts 1 + 2 + ... + 7 = 28 cards in the columns, which leaves 52 - 28 = 24 in
    // the stock. The undo must bring back that full number.
    EXPECT_EQ(CardsIn(Stored("SaveHistory_CardDeck")), 24);
    const auto stats = nlohmann::json::parse(Stored("Stats"), nullptr, false);
    // Stops here if the text was not a JSON object, because value() throws on anything else.
    ASSERT_TRUE(stats.is_object());
    // The script's waits add up to over ten seconds, so some playing time must have been stored.
    EXPECT_GT(stats.value("timeElapse", 0), 0);
}

// Where each button stands in a layout (units of a 720 short side) and the menu's statistics button.
struct Buttons {
    const char* size;
    int optionsX, optionsY, themeX, themeY, gameX, gameY, dailyX, dailyY, statsX, statsY, menuDailyX, menuDailyY;
};

TEST_F(BarsRunTest, EveryButtonOpensItsScreenInBothLayoutsAndTheBackKeyClosesIt) {
    // Both windows have a short side of 720, so layout units equal window pixels and the positions
    // can be tapped as they stand.
    const Buttons layouts[] = {{"720x1280", 668, 48, 224, kBarY, kGameX, kBarY, 52, 48, 220, 1076, 500, 960},
                               {"1280x720", 1220, 676, 1220, 157, 1220, 262, 1220, 574, 500, 656, 780, 540}};
    for (const Buttons& b : layouts) {
        SCOPED_TRACE(b.size);
        // Each screen's panel lies inside the window.
        auto closeWithBackKey = [](const char* panel) {
            // The first wait lets the panel finish opening before its bounds are taken, the second
            // lets it close before the next tap.
            return std::string("wait 1.5\nbounds ") + panel + "\nkey escape\nwait 1\n";
        };
        // Statistics is reached from the menu, and the daily screen twice: by its own button, then
        // through the menu opened again.
        const std::string script = "wait 4\n" + Tap(b.optionsX, b.optionsY) + closeWithBackKey("uiOption/Frame/wrap") +
                                   Tap(b.themeX, b.themeY) + closeWithBackKey("uithemes/Panel") +
                                   Tap(b.gameX, b.gameY) + "wait 1\nbounds uiGameTipBox/Sheet/Box\n" +
                                   Tap(b.statsX, b.statsY) + closeWithBackKey("uiStatistics/Panel") +
                                   Tap(b.dailyX, b.dailyY) + closeWithBackKey("uiDaily/Panel") + Tap(b.gameX, b.gameY) +
                                   "wait 1\n" + Tap(b.menuDailyX, b.menuDailyY) + closeWithBackKey("uiDaily/Panel") +
                                   "quit\n";
        const ProgramRun run = Run(std::string("screens-") + b.size, script, b.size);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        size_t at = 0;
        std::string missing;
        for (const char* line :
             {"uiOption:OPEN_ANIM_COMPLETE", "uiOption:CLOSE_ANIM_COMPLETE", "uithemes:OPEN_ANIM_COMPLETE",
              "uithemes:CLOSE_ANIM_COMPLETE", "uiGameTipBox:OPEN_ANIM_COMPLETE", "stats_open",
              "uiStatistics:OPEN_ANIM_COMPLETE", "uiStatistics:CLOSE_ANIM_COMPLETE", "uiDaily:OPEN_ANIM_COMPLETE",
              "uiDaily:CLOSE_ANIM_COMPLETE", "uiGameTipBox:OPEN_ANIM_COMPLETE", "uiDaily:OPEN_ANIM_COMPLETE",
              "uiDaily:CLOSE_ANIM_COMPLETE"}) {
            // Each search starts at the previous match, so the lines must come in this order.
            // After one gap all later names are listed too, and the first name in the list is the
            // real one.
            at = After(run.log, line, at);
            if (at == std::string::npos) missing += std::string(line) + " ";
        }
        EXPECT_EQ(missing, "") << "missing, or out of order\n" << run.log;
        const auto bounds = run.Bounds();
        // The script asks for bounds six times, but uiDaily/Panel twice, which leaves five
        // different panels.
        EXPECT_EQ(bounds.size(), 5u) << run.log;
        for (const auto& [panel, box] : bounds) EXPECT_TRUE(box.Inside()) << panel;
        EXPECT_EQ(run.log.find("UITipQuit:OPEN"), std::string::npos) << "a screen was open: no quit prompt";
    }
}

TEST_F(BarsRunTest, TheBackKeyClosesTheOptionsFirstAndOnlyThenAsksToQuit) {
    const std::string script = "wait 4\n" + Tap(668, 48) + "wait 1.5\nkey escape\nwait 1\nscreenshot closed.png\n" +
                               "key escape\nwait 1\nquit\n";
    const ProgramRun run = Run("escape", script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const size_t closed = run.log.find("uiOption:CLOSE_ANIM_COMPLETE");
    ASSERT_NE(closed, std::string::npos) << run.log;
    const size_t prompt = run.log.find("UITipQuit:OPEN_ANIM_COMPLETE");
    // This must stop the test: npos is the largest size_t, so the order check below would pass
    // with no prompt at all.
    ASSERT_NE(prompt, std::string::npos) << "the second back key, with nothing open, asks to quit\n" << run.log;
    EXPECT_GT(prompt, closed) << "the first back key only closed the options";
    // Two back keys but a single prompt: the first key did not ask as well as close.
    EXPECT_EQ(Count(run.log, "UITipQuit:OPEN_ANIM_START"), 1u);
}

}  // namespace
}  // namespace e2e
