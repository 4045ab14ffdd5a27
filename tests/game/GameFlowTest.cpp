// The game's flow on the real main screen: the first deal, leaving and coming back, damaged saved games,
// restart, the win, automatic completion and hints.
#include <gtest/gtest.h>

#include <functional>

#include "GameFlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/CardSolvableRound.h"
#include "game/SavedGame.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "stats/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedGameKeys.h"

namespace VantorGame::test {
namespace {

// A key that was removed reads as empty text here, so comparing two snapshots finds changed and
// removed entries alike, and a cleared game shows as all texts empty.
std::map<std::string, std::string> SavedTexts() {
    std::map<std::string, std::string> out;
    for (const char* key : fhtest::kSavedKeys) out[key] = engine::PlayerPrefs::Instance().GetString(key);
    return out;
}

using GameFlowTest = GameFlowFixture;

TEST_F(GameFlowTest, FirstDealComesAfterTheDelayRowByRowAndIgnoresTapsMeanwhile) {
    Open();
    Seconds(1.1);
    // Slots 7 to 13 are the seven columns. All are still empty after 1.1 s, with gameInit set to
    // mark that the first deal is pending.
    for (int i = 7; i <= 13; ++i) EXPECT_EQ(Slot(i)->Count(), 0) << i;
    EXPECT_TRUE(ctrl()->state().gameInit);
    // Nothing is saved before the first deal.
    app().SetPaused(true);
    app().SetPaused(false);
    EXPECT_FALSE(engine::PlayerPrefs::Instance().HasKey("SaveHistory_CardDeck"));

    // Stepped frame by frame, for at most one more second, to stop as soon as the first card is
    // out and the rest of the deal is still running.
    for (int i = 0; i < 60 && Slot(7)->Count() == 0; ++i) Frames(1);  // the deal's first card is out
    ASSERT_TRUE(ctrl()->Dealing());
    EXPECT_FALSE(ctrl()->Clickable());
    CardBase* dealt = Slot(7)->GetTopCard();
    ASSERT_NE(dealt, nullptr);
    dealt->OnPointerClick();
    Frames(1);
    EXPECT_EQ(dealt->GetSourceSlot(), Slot(7)) << "a tap during the deal moved a card";

    ASSERT_TRUE(WaitDealt());
    for (int i = 7; i <= 13; ++i) {
        const auto& cards = Slot(i)->cardStack;
        // Column i holds i - 6 cards: one in slot 7, seven in slot 13, 28 in all. That leaves the
        // 24 of 52 that the stock is checked for below.
        ASSERT_EQ(static_cast<int>(cards.size()), i - 6) << i;
        // Written as k + 1 < size rather than k < size - 1, since the unsigned size would wrap
        // round for an empty pile. The last card is left out because it alone lies face up.
        for (size_t k = 0; k + 1 < cards.size(); ++k) EXPECT_FALSE(cards[k]->flip) << i;
        EXPECT_TRUE(cards.back()->flip) << i;
    }
    EXPECT_EQ(Slot(6)->Count(), 24);
    EXPECT_TRUE(ctrl()->Clickable());
    ASSERT_NE(ctrl()->state().currentRound, nullptr);
    EXPECT_EQ(ctrl()->state().currentRound->roundType, CardSolvableRound::RoundType::normal);
    // The restart snapshot is stored, and the dealt game with it in place of the last one.
    EXPECT_EQ(Stored("CardDeck"), Slot(6)->ToJsonString());
    EXPECT_EQ(Stored("CardAnchor_13"), Slot(13)->ToJsonString());
    EXPECT_EQ(Stored("SaveHistory_CardAnchor_13"), Slot(13)->ToJsonString());
    EXPECT_EQ(Stored("Stats"), Stats::Instance()->ToJsonString());
    // The seven-day window begins with the first deal's day, not with a later first win.
    EXPECT_NE(Stored("day7Status").find(R"("date":"2026-12-24")"), std::string::npos) << Stored("day7Status");
}

TEST_F(GameFlowTest, ProvenDealsOrderTheStockNextCardFirst) {
    Open();
    ASSERT_TRUE(WaitDealt());
    const auto round = ctrl()->state().currentRound;
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(round->HasStockOrder()) << round->roundId;
    const auto& stock = ctrl()->state().cardDeck->cardStack;
    // The sizes must agree before the loop, which uses the stock's index on the round's order as
    // well.
    ASSERT_EQ(stock.size(), round->stockOrder.size());
    for (size_t i = 0; i < stock.size(); ++i) {
        EXPECT_EQ(static_cast<int>(stock[i]->suit), static_cast<int>(round->stockOrder[i].suit)) << i;
        EXPECT_EQ(stock[i]->rank, round->stockOrder[i].rank) << i;
    }
}

TEST_F(GameFlowTest, LeavingSavesTheGameAndTheNextStartLaysItOutAgain) {
    struct Case {
        const char* name;
        bool daily;
    };
    for (const Case& c : {Case{"winning deal", false}, Case{"daily challenge of another day", true}}) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_TRUE(WaitDealt());
        // The manual clock stands at 24 December 2026, so a challenge of 3 November shows whether
        // the resumed game keeps its own date instead of taking today's.
        engine::LocalDate day = engine::Clock::DateOf(engine::Clock::DayStamp(2026, 11, 3));
        if (c.daily) {
            ctrl()->StartDailyGame(day);
            ASSERT_TRUE(WaitDealt());
        }
        ctrl()->state().cardDeck->OnTapCard(ctrl()->state().cardDeck->GetTopCard());
        ctrl()->state().cardDeck->OnTapCard(ctrl()->state().cardDeck->GetTopCard());
        // Lets the two turned cards come to rest before piles, score and moves are noted as the
        // state to be found again.
        Seconds(3);
        std::vector<std::string> piles;
        for (int i = 0; i < 14; ++i) piles.push_back(Pile(i));
        const int score = Stats::Instance()->score, moves = Stats::Instance()->moves;
        Leave();

        const auto texts = SavedTexts();
        for (const auto& [key, text] : texts) EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(texts.at("SaveHistory_GameType"), c.daily ? "1" : "0");
        EXPECT_EQ(texts.at("SaveHistory_DateTime"), c.daily ? "11/03/2026" : "12/24/2026");

        Open();
        // Three frames are far less than the wait before a first deal, which is over 1.1 s, so the
        // cards seen here can come only from the saved game.
        Frames(3);
        EXPECT_FALSE(ctrl()->state().gameInit);
        for (int i = 0; i < 14; ++i) EXPECT_EQ(Pile(i), piles[i]) << i;
        EXPECT_EQ(Stats::Instance()->score, score);
        EXPECT_EQ(Stats::Instance()->moves, moves);
        EXPECT_TRUE(Stats::Instance()->pause) << "the clock waits for the next move";
        EXPECT_EQ(ctrl()->state().gameType, c.daily ? GameControl::GameType::daily : GameControl::GameType::normal);
        if (c.daily) {
            // 3 November is day 307 of 2026: 304 days to the end of October, plus 3.
            EXPECT_EQ(ctrl()->state().gameDateTime.dayOfYear, day.dayOfYear);
            // The resumed challenge is that day's deal again, so its win is booked and reported as such.
            ASSERT_NE(ctrl()->state().currentRound, nullptr);
            EXPECT_EQ(ctrl()->state().currentRound->roundType, CardSolvableRound::RoundType::daily);
            EXPECT_EQ(ctrl()->LevelIdText(), "d10307");
        } else {
            EXPECT_EQ(ctrl()->state().currentRound, nullptr);
        }
        Seconds(2);
        EXPECT_EQ(Pile(13), piles[13]) << "a resumed game is not dealt over";
        Close();
        // The runs share one data folder, so the next case would resume this game instead of
        // getting a first deal. The empty store is saved and its instance closed before the next
        // Open.
        engine::PlayerPrefs::Instance().DeleteAll();
        engine::PlayerPrefs::Instance().Save();
        engine::PlayerPrefs::CloseInstance();
    }
}

// The program killed (no pause path) one frame after a deal, a move, an undo or a restart: the next
// start lays out the table as it was, with its score and moves.
TEST_F(GameFlowTest, AKillAfterAnyMoveResumesTheTableWithThatMove) {
    // The action gets the fixture as an argument, so the table of cases can be built before the
    // run that it acts on is open.
    struct Case {
        const char* name;
        std::function<void(GameFlowFixture&)> act;
    };
    auto tapStock = [](GameFlowFixture& f) { f.ctrl()->Stock()->OnTapCard(f.ctrl()->Stock()->GetTopCard()); };
    const Case cases[] = {
        {"the deal", [](GameFlowFixture&) {}},
        {"a card turned from the stock", tapStock},
        {"a card played to a foundation",
         [](GameFlowFixture& f) {
             // A lower-case suit letter lays a card face down, so moving an upper card can also
             // turn the one beneath it. H1 is the ace to be played; S13 and d4 are only there to
             // fill the columns.
             f.Lay({{7, "S13 H1"}, {8, "d4 C2"}});
             f.Card("H1")->OnPointerClick();
         }},
        {"a run moved onto a column",
         [](GameFlowFixture& f) {
             // S9 with H8 on it forms a run, and the red ten in column 9 takes the black nine.
             // Clicking the lower card of the run has to carry both.
             f.Lay({{7, "d6 S9 H8"}, {9, "D10"}});
             f.Card("S9")->OnPointerClick();
         }},
        {"an undo",
         [tapStock](GameFlowFixture& f) {
             tapStock(f);
             tapStock(f);
             // Ends the frame of the second tap before the undo, so the undo falls in a later
             // frame than the moves it follows.
             f.Frames(1);
             f.ctrl()->UndoMove();
         }},
        {"the waste turned back",
         [tapStock](GameFlowFixture& f) {
             // The deal leaves 24 cards in the stock. Drawn one at a time, they are gone after 24
             // taps, and the 25th meets the empty stock and turns the waste back.
             for (int i = 0; i < 25; ++i) tapStock(f);
         }},
        {"a restart",
         [tapStock](GameFlowFixture& f) {
             tapStock(f);
             f.Frames(1);
             f.ctrl()->RestartGame();
             ASSERT_TRUE(f.WaitDealt());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_TRUE(WaitDealt());
        c.act(*this);
        // The saved game is written when the frame of the move ends, so this one frame is all that
        // the action gets before the kill.
        Frames(1);
        std::vector<std::string> piles;
        for (int i = 0; i < 14; ++i) piles.push_back(Pile(i));
        const int score = Stats::Instance()->score, moves = Stats::Instance()->moves;
        // Close and not Leave: the pause path would save the game itself and hide a move that had
        // not been stored on its own.
        Close();
        Open();
        Frames(3);
        EXPECT_FALSE(ctrl()->state().gameInit) << "not resumed";
        for (int i = 0; i < 14; ++i) EXPECT_EQ(Pile(i), piles[i]) << i;
        EXPECT_EQ(Stats::Instance()->score, score);
        EXPECT_EQ(Stats::Instance()->moves, moves);
        Close();
        engine::PlayerPrefs::Instance().DeleteAll();
        engine::PlayerPrefs::Instance().Save();
        engine::PlayerPrefs::CloseInstance();
    }
}

// While a saved game is laid out again, a deal is dealt or a restart runs, a pause at any frame
// leaves the stored game as it was.
TEST_F(GameFlowTest, APauseWhileTheTableIsLaidOutKeepsTheStoredGame) {
    struct Case {
        const char* name;
        std::function<void(GameFlowFixture&)> begin;  // starts the laying out; Open() has run
    };
    const Case cases[] = {
        {"the saved game restored",
         [](GameFlowFixture& f) {
             // Open runs a single frame, so the loop below can still catch the restoring in
             // progress.
             f.Close();
             f.Open();
         }},
        {"a new deal", [](GameFlowFixture& f) { f.ctrl()->StartNewGame(false); }},
        {"a restart", [](GameFlowFixture& f) { f.ctrl()->RestartGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_TRUE(WaitDealt());
        // One move after the deal makes the stored game differ from a freshly dealt table, so
        // overwriting it would show in the comparison.
        ctrl()->Stock()->OnTapCard(ctrl()->Stock()->GetTopCard());
        Frames(1);
        LogCapture log;
        c.begin(*this);
        int paused = 0;
        // The loop lasts as long as cards are being dealt or restored, with 600 frames as a limit
        // so that a deal that never ends cannot hang the test.
        for (int frame = 0; frame < 600 && (ctrl()->Dealing() || ctrl()->state().restoring); ++frame) {
            const auto stored = SavedTexts();
            // The texts are read just before the pause and again straight after it, with no frame
            // between, so a difference can come only from the pause.
            app().SetPaused(true);
            EXPECT_EQ(SavedTexts(), stored) << "frame " << frame;
            app().SetPaused(false);
            ++paused;
            Frames(1);
        }
        // Without this the case would pass even if the laying out were over before the loop
        // looked, with no pause tried at all.
        EXPECT_GT(paused, 0);
        EXPECT_TRUE(log.Has("the saved game is kept as it is")) << log.Text();
        ASSERT_TRUE(WaitDealt());
        // The store is not cleared here, so the next case opens on the game that this one left;
        // WaitDealt then returns once that game is restored.
        Close();
    }
}

// A table that does not hold the 52 cards once each is never written, neither by a move nor by a pause.
TEST_F(GameFlowTest, TheSaveRefusesATableThatIsNotWholeAndSaysSo) {
    Open();
    ASSERT_TRUE(WaitDealt());
    Frames(1);
    const auto stored = SavedTexts();
    struct Case {
        const char* name;
        std::function<void()> spoil, mend;
    };
    // Kept outside the cases because the first takes this card off its pile and must put the same
    // one back, and the second adds it to column 13 while it still lies in column 12.
    CardBase* card = Slot(12)->cardStack.back();
    const Case cases[] = {
        {"a card missing", [&] { Slot(12)->cardStack.pop_back(); }, [&] { Slot(12)->cardStack.push_back(card); }},
        {"a card twice", [&] { Slot(13)->cardStack.push_back(card); }, [&] { Slot(13)->cardStack.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        LogCapture log;
        // Both ways of saving are tried: the direct one has to report the refusal, the one used
        // for the game's state has to leave the texts untouched.
        EXPECT_FALSE(ctrl()->SaveHistory());
        ctrl()->SaveGameState();
        EXPECT_EQ(SavedTexts(), stored);
        EXPECT_TRUE(log.Has("error fernhollow: the table is not whole")) << log.Text();
        // The table is made whole again, so the next case starts with one defect and not two.
        c.mend();
    }
    // With the table mended the save succeeds, so the refusals came from the cards and left no
    // lasting block behind.
    EXPECT_TRUE(ctrl()->SaveHistory());
}

TEST_F(GameFlowTest, ASavedGameThatIsNotAWholeLegalTableIsLoggedAndNotResumed) {
    Open();
    ASSERT_TRUE(WaitDealt());
    Leave();
    const auto good = SavedTexts();
    const std::string column7 = good.at("SaveHistory_CardAnchor_7");
    // The card of column 7 a second time, on a foundation.
    const std::string twice = "{\"anchorIndex\":0,\"cards\":" + column7.substr(column7.find('['));
    struct Case {
        const char* key;
        std::string text;
        const char* logged;
    };
    // Each row breaks one thing: a month 13, a 30 February, a game type that is no number, a list
    // cut off in the middle, a card held twice, a suit of 7, and an array where the stats should
    // be an object.
    const Case cases[] = {
        {"SaveHistory_DateTime", "13/01/2026", "Loadgame datetime parse error. datetime = 13/01/2026"},
        {"SaveHistory_DateTime", "02/30/2026", "Loadgame datetime parse error"},
        {"SaveHistory_GameType", "x", "SaveHistory_GameType"},
        {"SaveHistory_CardSite_2", "{\"anchorIndex\":2,\"cards\":[", "SaveHistory_CardSite_2"},
        {"SaveHistory_CardSite_0", twice, "SaveHistory_CardSite_0"},
        {"SaveHistory_CardDraw", "{\"anchorIndex\":5,\"cards\":[{\"suit\":7,\"rank\":1,\"flip\":true}]}",
         "SaveHistory_CardDraw"},
        {"Stats", "[1,2]", "Stats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" = " + c.text));
        // The good texts are put back first, so the one key set next is the only damage, whatever
        // the case before has stored.
        for (const auto& [key, text] : good) engine::PlayerPrefs::Instance().SetString(key, text);
        engine::PlayerPrefs::Instance().SetString(c.key, c.text);
        engine::PlayerPrefs::Instance().Save();
        // Closing the instance makes the next Open begin from what was saved rather than from
        // values still in memory.
        engine::PlayerPrefs::CloseInstance();
        LogCapture log;
        Open();
        Frames(5);
        // gameInit still set means that the run is waiting to deal a first game, as it does when
        // nothing is saved.
        EXPECT_TRUE(ctrl()->state().gameInit) << "resumed";
        EXPECT_TRUE(log.Has(c.logged)) << log.Text();
        EXPECT_TRUE(log.Has("error")) << log.Text();
        // Checked before the deal is awaited, because a finished deal stores its own game under
        // the same keys.
        EXPECT_EQ(Stored(c.key), c.text) << "the bad text stays in the store";
        ASSERT_TRUE(WaitDealt()) << "a first game is dealt instead";
        Close();
    }
}

TEST_F(GameFlowTest, RestartDealsTheSameDealAgainAndSavesIt) {
    Open();
    ASSERT_TRUE(WaitDealt());
    std::vector<std::string> dealt;
    for (int i = 0; i < 14; ++i) dealt.push_back(Pile(i));
    // A card is turned and the game saved, so both the table and the stored texts differ from the
    // deal. Otherwise a restart that did nothing would pass.
    ctrl()->state().cardDeck->OnTapCard(ctrl()->state().cardDeck->GetTopCard());
    Seconds(1);
    ctrl()->SaveGameState();
    ASSERT_NE(Stored("SaveHistory_CardDeck"), "");
    Press("uiBottom/BottomBar/Seats/Seat2/Game/Button");  // the new-game menu
    Seconds(0.5);
    Press("uiGameTipBox/Sheet/Box/Restart");
    // Play is locked from the press itself, before a frame has run.
    EXPECT_FALSE(ctrl()->Clickable());
    ASSERT_TRUE(WaitDealt());
    Frames(2);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Pile(i), dealt[i]) << i;
    EXPECT_EQ(Stats::Instance()->moves, 0);
    // The stored game must now be the fresh deal and no longer the one with the turned card, which
    // was saved above.
    EXPECT_EQ(Stored("SaveHistory_CardDeck"), Slot(6)->ToJsonString());
    EXPECT_EQ(Stored("SaveHistory_CardAnchor_13"), Slot(13)->ToJsonString());
    EXPECT_EQ(Stored("Stats"), Stats::Instance()->ToJsonString());
}

TEST_F(GameFlowTest, TheFourthKingEndsTheGameOnceAndLeavesNoSavedGame) {
    Open();
    ASSERT_TRUE(WaitDealt());
    // Puts a saved game in the store, so that the empty texts after the win show a removal.
    ctrl()->SaveGameState();
    std::string d, h, s, c;
    for (int r = 1; r <= 13; ++r) {
        d += " D" + std::to_string(r);
        h += " H" + std::to_string(r);
        s += " S" + std::to_string(r);
        // Clubs stop at the queen. The three full suits, these 12 clubs and the king in column 7
        // make 52 cards, and that king is the one move left.
        if (r < 13) c += " C" + std::to_string(r);
    }
    Lay({{0, d}, {1, h}, {2, s}, {3, c}, {7, "C13"}, {6, ""}});
    Card("C13")->OnPointerClick();
    Seconds(1);
    EXPECT_TRUE(ctrl()->state().isWin);
    EXPECT_EQ(*finished_, 1);
    EXPECT_EQ(ctrl()->state().currentRound, nullptr);
    // A second check still answers that the game is won, but must not send finish_game again, so
    // the counter stays at 1.
    EXPECT_TRUE(ctrl()->CheckGameWin());
    EXPECT_EQ(*finished_, 1) << "a win is handled once";
    for (const auto& [key, text] : SavedTexts()) EXPECT_EQ(text, "") << key;
    ctrl()->SaveGameState();
    EXPECT_EQ(Stored("SaveHistory_CardDeck"), "") << "a won game is not saved";
    // Then the next deal follows.
    Seconds(GameControl::kNextDealAfterWin + 0.5);
    ASSERT_TRUE(WaitDealt());
    EXPECT_FALSE(ctrl()->state().isWin);
    EXPECT_EQ(Slot(6)->Count(), 24);
}

// Every tableau card face up; the rest of the deck in the stock (draw one) or played down to two
// cards on the waste (draw three).
TEST_F(GameFlowTest, TheAutomaticCompletionIsOfferedAtItsPointInEachDrawMode) {
    Open();
    ASSERT_TRUE(WaitDealt());
    auto prompt = [&] { return ctrl()->state().uiAutoComplete->IsShow(); };

    SetCardMode(1);
    // The lower-case d5 under H2 is the one face-down card in the columns; the next layout is the
    // same without that column.
    Lay({{7, "S13 H12 C11"}, {8, "D13 C12"}, {9, "d5 H2"}});
    ctrl()->CheckGamePoint();
    EXPECT_FALSE(prompt()) << "a face-down card is left";
    Lay({{7, "S13 H12 C11"}, {8, "D13 C12"}});
    // Five cards lie in the columns and the other 47 go to the stock, so a full stock is no
    // obstacle when one card is drawn at a time.
    EXPECT_EQ(Slot(6)->Count(), 47);
    ctrl()->CheckGamePoint();
    EXPECT_TRUE(prompt()) << "draw one offers at once, whatever the stock holds";

    SetCardMode(3);
    std::string down, up;
    for (int r = 1; r <= 13; ++r) {
        down += " D" + std::to_string(r);
        up += " H" + std::to_string(r);
    }
    std::string spades, clubs;
    for (int r = 1; r <= 12; ++r) spades += " S" + std::to_string(r);
    for (int r = 1; r <= 11; ++r) clubs += " C" + std::to_string(r);
    // 13 diamonds, 13 hearts, 12 spades, 11 clubs, two cards on the waste and S13 make 52, with
    // none left for the stock. C12 is the top of the waste and fits on C11 at once.
    Lay({{0, down}, {1, up}, {2, spades}, {3, clubs}, {6, ""}, {5, "C13 C12"}, {7, "S13"}});
    ctrl()->CheckGamePoint();
    EXPECT_FALSE(prompt()) << "draw three with two cards on the waste";
    Card("C12")->OnPointerClick();
    Seconds(1);
    EXPECT_EQ(Slot(3)->Count(), 12);
    // CheckGamePoint is not called after the click: the move itself has to bring up the prompt.
    EXPECT_TRUE(prompt()) << "one card left on the waste";
    // The mode lives in the shared GameSetting instance, so it is set back to drawing one.
    SetCardMode(1);
}

TEST_F(GameFlowTest, ConfirmedCompletionTurnsAndRecyclesTheStockToAWin) {
    Open();
    ASSERT_TRUE(WaitDealt());
    ctrl()->SaveGameState();
    SetCardMode(1);
    // Kings and queens in the columns; in the stock each suit's ace comes after its other cards, so
    // only the aces go up on the first pass and the waste is turned back for the rest.
    std::string stock;
    // Each suit gives ten cards from 2 to 11 and then its ace, 44 in all, which with the eight in
    // the columns makes 52.
    for (const char* suit : {"d", "h", "s", "c"}) {
        for (int r = 2; r <= 11; ++r) stock += std::string(" ") + suit + std::to_string(r);
        stock += std::string(" ") + suit + "1";
    }
    Lay({{6, stock}, {7, "S13 H12"}, {8, "H13 S12"}, {9, "D13 C12"}, {10, "C13 D12"}});
    ctrl()->CheckGamePoint();
    ASSERT_TRUE(ctrl()->state().uiAutoComplete->IsShow());
    Press("uiAutoComplete/Confirm");
    EXPECT_FALSE(ctrl()->state().uiAutoComplete->IsShow());
    EXPECT_TRUE(ctrl()->state().autoPlaying);
    // The texts are read without a frame in between, so accepting removes the saved game at once
    // and not at the end of the play.
    EXPECT_EQ(Stored("SaveHistory_CardDeck"), "") << "an accepted completion removes the saved game";
    EXPECT_FALSE(engine::PlayerPrefs::Instance().HasKey("SaveHistory_CardDeck"));
    // Up to 7200 frames, two minutes of game time, which has to be enough for more than one pass
    // through the stock.
    for (int i = 0; i < 60 * 120 && !ctrl()->state().isWin; ++i) Frames(1);
    EXPECT_TRUE(ctrl()->state().isWin);
    EXPECT_EQ(*finished_, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i)->Count(), 13) << i;
}

TEST_F(GameFlowTest, TheIdleHintShinesOncePerIdleSpellAndNotBeforeTheFirstMove) {
    Open();
    ASSERT_TRUE(WaitDealt());
    // S1 can go to a foundation, so there is a move to hint at and its absence must come from the
    // timing.
    Lay({{7, "S1"}, {8, "H9"}});
    UIHint* hint = ctrl()->state().uiHint;
    Touch();
    Seconds(8);
    EXPECT_FALSE(hint->IsShowing()) << "the clock has not started";

    ctrl()->state().cardDeck->OnTapCard(ctrl()->state().cardDeck->GetTopCard());  // the first move starts the clock
    Touch();
    // Counted from the touch, the hint is still away after 4 s and there by 7 s, so the wait is
    // bounded from both sides.
    Seconds(4);
    EXPECT_FALSE(hint->IsShowing()) << "too early";
    Seconds(3);
    ASSERT_TRUE(hint->IsShowing());
    // The idle hint shines in place, so playAni is set; the hint button's glide leaves it off.
    EXPECT_TRUE(hint->playAni);
    Seconds(8.5);
    EXPECT_FALSE(hint->IsShowing()) << "the shine ends after about 7 seconds";
    Seconds(10);
    EXPECT_FALSE(hint->IsShowing()) << "the next idle hint needs a touch first";
    Touch();
    Seconds(7);
    ASSERT_TRUE(hint->IsShowing());
    Touch();
    EXPECT_FALSE(hint->IsShowing()) << "a touch hides the frame";
}

TEST_F(GameFlowTest, TheHintButtonGlidesAGhostAndLeavesTheRealCardsInPlace) {
    Open();
    ASSERT_TRUE(WaitDealt());
    // S6 fits on the red H7, which gives the button a move from column 7 to column 8 to show.
    Lay({{7, "h4 S6"}, {8, "c2 H7"}, {9, "D13"}});
    CardBase* six = Card("S6");
    const engine::Vector3 at = six->GetPosition();
    Press("uiBottom/BottomBar/Seats/Seat4/Hint/Button");
    EXPECT_TRUE(ctrl()->state().uiHint->IsShowing());
    EXPECT_FALSE(ctrl()->state().uiHint->playAni);
    EXPECT_FALSE(ctrl()->Clickable()) << "the player waits for the glide";
    Seconds(0.8);
    // Compared exactly, in the middle of the glide: the real card must not move at all, since only
    // a copy travels.
    EXPECT_EQ(six->GetPosition().x, at.x);
    EXPECT_EQ(six->GetPosition().y, at.y);
    Seconds(2);
    // 2.8 s after the press the glide is over, the frame is hidden and play is open again.
    EXPECT_FALSE(ctrl()->state().uiHint->IsShowing());
    EXPECT_TRUE(ctrl()->Clickable());
    EXPECT_EQ(Pile(7), "h4 S6");
    EXPECT_EQ(Pile(8), "c2 H7");
    EXPECT_EQ(ctrl()->state().uiCardsContainerGo->childCount(), 52u) << "the ghost copies are gone";
}

TEST_F(GameFlowTest, TheHintButtonPointsAtTheEmptyStockWhenOnlyTheWasteCanTurnBack) {
    Open();
    ASSERT_TRUE(WaitDealt());
    std::string waste;
    for (int r = 2; r <= 11; ++r) waste += " D" + std::to_string(r);
    // Slot 6 is named with no cards to keep the stock empty, and the waste gets ten diamonds from
    // 2 to 11.
    Lay({{6, ""}, {5, waste}, {7, "h1 S13"}});
    ctrl()->ShowHint();
    ASSERT_TRUE(ctrl()->state().uiHint->IsShowing());
    // Here playAni is set although the hint was asked for: the frame shines over the stock instead
    // of gliding a card.
    EXPECT_TRUE(ctrl()->state().uiHint->playAni);
    const engine::Vector3 frame = ctrl()->state().uiHint->transform()->position();
    const engine::Vector3 stock = ctrl()->state().cardDeck->GetPosition();
    EXPECT_NEAR(frame.x, stock.x, 1e-4);
    EXPECT_NEAR(frame.y, stock.y, 1e-4);
}

}  // namespace
}  // namespace VantorGame::test
