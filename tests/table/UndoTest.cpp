// Undo of every kind of move: cards back in order and face, the turned card down again, points and moves.
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "stats/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"

namespace VantorGame::test {
namespace {

using ::testing::ElementsAre;

// Each test lays a small table, makes one move through the same hooks play uses (a tap, a drag, a
// press on the stock), then undoes it and compares piles, faces, score and move count with the
// start. The record that a move leaves in MoveHistory drives the undo, so a test that builds its
// move by hand must add one. Score and move count part ways here: an undo takes back points
// gained, yet counts as a move itself.
class UndoTest : public TableFixture {
protected:
    // Runs 18 frames after the undo (0.3 * 60 + 0.5, cut to an integer), so checks of positions
    // see the cards after their movement and not at its start.
    void Undo() {
        ctrl()->UndoMove();
        Seconds(0.3);
    }
    Stats& stats() { return *Stats::Instance(); }
};

TEST_F(UndoTest, UndoOfADrawOfThreeRestoresTheStockOrderAndTheFormerFan) {
    SetCardMode(3);
    // The stock is written next card first, so a draw of three takes d2, s5 and c7 and leaves h2.
    Lay({{5, "H4 C9 D8 S1"}, {6, "d2 s5 c7 h2"}});
    Pile(6)->OnTapCard(Pile(6)->GetTopCard());
    Seconds(0.3);
    EXPECT_EQ(Cards(5), "H4 C9 D8 S1 D2 S5 C7");
    // Drops the sounds of the draw, since the check below expects the undo's sound and no other.
    ClearSounds();
    Undo();
    EXPECT_EQ(Cards(6), "d2 s5 c7 h2");
    EXPECT_EQ(Cards(5), "H4 C9 D8 S1");
    auto* waste = static_cast<CardDraw*>(Pile(5));
    // The fan shows the last three waste cards, so before the draw S1, D8 and C9 held the right,
    // centre and left places; H4 lies beneath them.
    EXPECT_TRUE(At(Card("S1")->GetPosition(), waste->rightSlot));
    EXPECT_TRUE(At(Card("D8")->GetPosition(), waste->centerSlot));
    EXPECT_TRUE(At(Card("C9")->GetPosition(), waste->leftSlot));
    EXPECT_THAT(Sounds(), ElementsAre("Sound/undo.wav"));
    // The draw counts one move and its undo another.
    EXPECT_EQ(stats().moves, 2);
}

TEST_F(UndoTest, UndoOfARecyclePutsTheWasteBackFaceUpInItsOrderAndTakesBackTheFive) {
    Lay({{5, "H4 C9 D8"}, {6, ""}});
    static_cast<CardDeck*>(Pile(6))->OnPress();
    EXPECT_EQ(stats().score, 5);
    Undo();
    EXPECT_EQ(Cards(5), "H4 C9 D8");
    EXPECT_EQ(Cards(6), "");
    EXPECT_EQ(stats().score, 0);
    EXPECT_TRUE(Card("D8")->clickable);
}

TEST_F(UndoTest, UndoOfATapMoveThatTurnedACardTurnsItDownBeforeTheCardReturns) {
    Lay({{0, "D1"}, {9, "s7 h3 D2"}});
    Card("D2")->OnPointerClick();
    EXPECT_EQ(Cards(0), "D1 D2");
    EXPECT_EQ(Cards(9), "s7 H3");
    EXPECT_EQ(stats().score, 15);
    EXPECT_EQ(Collected(), 1);
    Seconds(0.3);
    Undo();
    EXPECT_EQ(Cards(9), "s7 h3 D2");
    EXPECT_FALSE(Card("h3")->clickable);
    EXPECT_EQ(Cards(0), "D1");
    EXPECT_EQ(stats().score, 0);
    EXPECT_EQ(Collected(), 0);
    EXPECT_EQ(stats().moves, 2);
    // The card is back where a refresh lays it.
    const engine::Vector3 laid = Card("D2")->GetPosition();
    Pile(9)->Refresh();
    EXPECT_TRUE(At(Card("D2")->GetPosition(), laid));
}

TEST_F(UndoTest, UndoOfADropTurnsTheUncoveredCardDownAndGivesBackOnlyWhatWasEarned) {
    Lay({{7, "C3"}, {12, "d9 H2"}});
    // Dragging H2 away turns d9 up but earns nothing, whereas a tap that turns a card between
    // columns earns 5. The undo therefore has no points to take back.
    ASSERT_TRUE(DragTo(Card("H2"), Pile(7)->GetPosition()));
    EXPECT_EQ(Cards(12), "D9");
    EXPECT_EQ(stats().score, 0);
    Undo();
    EXPECT_EQ(Cards(12), "d9 H2");
    EXPECT_EQ(Cards(7), "C3");
    EXPECT_EQ(stats().score, 0);
}

TEST_F(UndoTest, UndoOfAMoveOffAFoundationGivesNothingBackAndStillCountsAMove) {
    Lay({{0, "D1 D2 D3"}, {8, "C4"}});
    // Fewer points than the move costs: 4 - 10 stops at the floor of 0, while the record keeps the
    // full -10. An undo that simply subtracted the record would raise the score to 10.
    stats().score = 4;
    ASSERT_TRUE(DragTo(Card("D3"), Pile(8)->GetPosition()));
    EXPECT_EQ(stats().score, 0);
    EXPECT_EQ(MoveHistory::Instance()->moveList[0].score, -10);
    Undo();
    EXPECT_EQ(Cards(0), "D1 D2 D3");
    EXPECT_EQ(stats().score, 0);
    EXPECT_EQ(stats().moves, 2);
    EXPECT_EQ(Collected(), 0);  // neither the move nor its undo touched a foundation as destination
}

TEST_F(UndoTest, UndoOfAWandMoveFromTheMiddleOfAColumnPutsTheCardBackFaceDownInPlace) {
    Lay({{1, "H1"}, {11, "c5 h2 s9 D8"}});
    // The wand takes the buried two of hearts to its foundation, as its issue will record it.
    CardBase* two = Card("h2");
    auto& column = Pile(11)->cardStack;
    // Index 1 counts from the bottom, so this takes out h2 and leaves c5 s9 D8; the undo has to
    // put it back between c5 and s9, not on top.
    column.erase(column.begin() + 1);
    Pile(1)->SmartMove({two}, Pile(11), nullptr);
    two->Flip(true, false);
    MoveHistory::Instance()->Add(Move::CreateMove(11, 1, 1, false, 0, false, 1, false));
    Seconds(0.3);
    EXPECT_EQ(Cards(1), "H1 H2");
    EXPECT_EQ(stats().score, 10);
    Undo();
    EXPECT_EQ(Cards(11), "c5 h2 s9 D8");
    EXPECT_EQ(Cards(1), "H1");
    EXPECT_EQ(stats().score, 0);
    EXPECT_FALSE(two->clickable);
}

TEST_F(UndoTest, UndoWithoutHistoryOrWhileTheGamePlaysByItselfDoesNothing) {
    Lay({{0, "D1"}, {9, "D2"}});
    ctrl()->UndoMove();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(stats().moves, 0);
    Card("D2")->OnPointerClick();
    // The history now holds a move, so only this flag can stop the undo. The refused call must
    // also keep the record, because the last undo still needs it.
    ctrl()->state().autoPlaying = true;
    ctrl()->UndoMove();
    EXPECT_EQ(Cards(0), "D1 D2");
    ctrl()->state().autoPlaying = false;
    ctrl()->UndoMove();
    EXPECT_EQ(Cards(0), "D1");
}

TEST_F(UndoTest, EachKindOfMoveScoresAsRecordedAndItsUndoGivesBackOnlyGains) {
    // The game starts well above zero, so that the floor of 0 hides no point of any move.
    const int start = 100;
    struct Case {
        const char* what;
        std::map<int, std::string> piles;
        std::function<void(TableFixture&)> act;
        int points;     // the record's and the game's change
        int afterUndo;  // the game's change once the move is undone
    };
    // The inner lambda keeps a copy of the pointer, which stays valid because the names passed are
    // string literals.
    auto tap = [](const char* card) { return [card](TableFixture& f) { f.Card(card)->OnPointerClick(); }; };
    const Case cases[] = {
        {"waste to foundation", {{0, "D1"}, {5, "S4 D2"}}, tap("D2"), 15, 0},
        {"tapped column to foundation, turning a card", {{0, "D1"}, {8, "c9 D2"}}, tap("D2"), 15, 0},
        {"dragged column to foundation, turning a card",
         {{0, "D1"}, {8, "c9 D2"}},
         [](TableFixture& f) { f.DragTo(f.Card("D2"), f.Pile(0)->GetPosition()); },
         10,
         0},
        {"column to column without a turn", {{7, "S5"}, {8, "C9 H4"}}, tap("H4"), 0, 0},
        {"column to column, turning a card", {{7, "S5"}, {8, "c9 H4"}}, tap("H4"), 5, 0},
        {"waste to column", {{7, "S5"}, {5, "H4"}}, tap("H4"), 5, 0},
        {"foundation to column", {{0, "S1 S2"}, {9, "H3"}}, tap("S2"), -10, -10},
        {"stock to waste",
         {{6, "h4 s1"}},
         [](TableFixture& f) { f.Pile(6)->OnTapCard(f.Pile(6)->GetTopCard()); },
         0,
         0},
        {"waste back onto the stock",
         {{5, "H4 C9"}, {6, ""}},
         [](TableFixture& f) { static_cast<CardDeck*>(f.Pile(6))->OnPress(); },
         5,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCardMode(1);
        Lay(c.piles);
        // Has to follow Lay, which starts the score at zero.
        stats().score = start;
        c.act(*this);
        EXPECT_EQ(stats().score, start + c.points);
        EXPECT_EQ(stats().moves, 1);
        // Guards the index below: with an empty history, moveList[0] would be out of range.
        ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
        EXPECT_EQ(MoveHistory::Instance()->moveList[0].score, c.points);
        Seconds(0.3);
        Undo();
        // For the foundation case this is 100 - 10 = 90 both before and after the undo; the
        // gaining cases return to 100.
        EXPECT_EQ(stats().score, start + c.afterUndo);
        EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
    }
}

}  // namespace
}  // namespace VantorGame::test
