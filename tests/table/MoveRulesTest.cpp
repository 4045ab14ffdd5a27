// Where taps and drops send cards, what a refused tap does, drawing from the stock and recycling the waste.
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "stats/Stats.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame::test {
namespace {

using ::testing::ElementsAre;

class MoveRulesTest : public TableFixture {};

// The table is laid afresh for each case. A tap has several possible takers here, so the expected
// target shows the order of preference: a foundation, then the leftmost column that accepts. In
// the third case D3 would fit on D1 D2, but S2 and H1 lie on it, so the three cards go together to
// the C4 on column 11.
TEST_F(MoveRulesTest, TapSendsAFoundationFirstThenTheLeftmostAcceptingColumnAndRunsOnlyToColumns) {
    struct Case {
        const char* what;
        std::map<int, std::string> piles;
        const char* tapped;
        int target;
    };
    const Case cases[] = {
        {"single card: foundation before a column", {{2, "H1"}, {8, "C3"}, {10, "s9 H2"}}, "H2", 2},
        {"king: the leftmost empty column, not a later one",
         {{7, "d4 S13"}, {8, "D9"}, {9, ""}, {10, "C5"}, {11, "C6"}, {12, ""}, {13, "H7"}},
         "S13",
         9},
        {"a run whose lowest card a foundation takes goes to a column",
         {{0, "D1 D2"}, {8, "h6 D3 S2 H1"}, {11, "C4"}},
         "D3",
         11},
        {"an empty column is not passed over for a later fitting one",
         {{7, "h2 D13 C12"}, {8, "S9"}, {9, ""}, {12, "D1"}},
         "D13",
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, std::string> piles = c.piles;
        // emplace adds an empty text only for columns the case leaves out; a column it already
        // names keeps its cards.
        for (int i = 7; i <= 13; ++i) piles.emplace(i, "");
        Lay(piles);
        CardBase* card = Card(c.tapped);
        CardSlot* from = card->GetSourceSlot();
        // The run is counted before the tap, because afterwards its cards belong to another pile.
        // The history record must carry the same number, which is 3 for D3 S2 H1.
        const int run = static_cast<int>(from->PopTapCards(card, false).size());
        card->OnPointerClick();
        // No frame runs between the tap and these checks: the card's pile, its idle state and the
        // history record must all be right at once, while the flight is still to be drawn.
        EXPECT_EQ(card->GetSourceSlot()->anchorIndex, c.target);
        EXPECT_EQ(card->state, CardBase::State::ide);
        // An exact count of 1 in every round of the loop relies on Lay starting each table with an
        // empty history.
        ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
        EXPECT_EQ(MoveHistory::Instance()->moveList.back().count, run);
        EXPECT_THAT(Sounds(), ElementsAre("Sound/place_card-wav.wav"));
    }
}

TEST_F(MoveRulesTest, EachPileTakesExactlyTheCardsItsRuleAllows) {
    // Every one of the 52 cards is offered to each pile; the cards it takes, in deck order.
    struct Case {
        const char* what;
        std::map<int, std::string> piles;
        int pile;
        // Names come in the order of the loops below, suits D, H, S, C and ranks rising within a
        // suit, so an expected text has to be written in that order too.
        const char* takes;
    };
    // Foundations have no fixed suit: an empty one takes all four aces, and the cases put hearts
    // on foundation 1, spades on 3 and clubs on 0. The spare pile, the waste and the stock refuse
    // every card, empty or not, since cards reach them by other ways than a drop.
    const Case cases[] = {
        {"an empty column: only a king", {{7, ""}}, 7, "D13 H13 S13 C13"},
        {"a column: one lower of the other colour", {{8, "d4 H9"}}, 8, "S8 C8"},
        {"a black column card: the red cards one lower", {{13, "C1"}, {12, "S12"}}, 12, "D11 H11"},
        {"a column whose top is an ace: nothing", {{9, "S1"}}, 9, ""},
        {"an empty foundation: only an ace", {{2, ""}}, 2, "D1 H1 S1 C1"},
        {"a foundation: only the next card of its suit", {{1, "H1 H2 H3 H4"}}, 1, "H5"},
        {"a foundation with its queen: its king", {{3, "S12"}}, 3, "S13"},
        {"a full foundation: nothing", {{0, "C13"}}, 0, ""},
        {"the spare pile", {{4, ""}}, 4, ""},
        {"the waste, empty", {{5, ""}}, 5, ""},
        {"the waste with a card", {{5, "H9"}}, 5, ""},
        {"the stock, empty", {{6, ""}}, 6, ""},
        {"the stock with a card", {{6, "h9"}}, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.piles);
        std::string takes;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                const std::string name = std::string(1, "DHSC"[suit]) + std::to_string(rank);
                // CanDropCard is only a question, so one layout serves all 52 cards, including
                // those already lying on the pile asked. The name is in capitals even for a
                // face-down card, which is fine because Card looks at suit and rank alone.
                if (!Pile(c.pile)->CanDropCard(Card(name))) continue;
                takes += (takes.empty() ? "" : " ") + name;
            }
        EXPECT_EQ(takes, c.takes);
    }
}

TEST_F(MoveRulesTest, AQueenDroppedOnAnEmptyColumnFliesBack) {
    // No other top card could take the H12, since that needs a black king. The only pile in
    // question is the empty column 7, and it accepts kings alone.
    Lay({{7, ""}, {8, "s3 H12"}, {9, "D5"}, {10, "S9"}, {11, "C2"}, {12, "H7"}, {13, "C6"}});
    EXPECT_FALSE(DragTo(Card("H12"), Pile(7)->GetPosition()));
    Seconds(0.3);
    EXPECT_EQ(Cards(7), "");
    EXPECT_EQ(Cards(8), "s3 H12");
    // A drop that comes to nothing leaves no record, so there is nothing to undo.
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(MoveRulesTest, RefusedTapShakesTheRunPlaysTheErrorSoundAndChangesNothing) {
    // Neither card has anywhere to go: H9 needs a black ten and S8 a red nine, no top card is
    // either, and the empty column 10 waits for a king. The foundations would want an ace.
    Lay({{7, "c4 H9 S8"}, {8, "D5"}, {9, "H12"}, {10, ""}, {11, "S2"}, {12, "C7"}, {13, "D3"}});
    CardBase* nine = Card("H9");
    nine->OnPointerClick();
    EXPECT_EQ(Cards(7), "c4 H9 S8");
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
    // One sound for the tap, although two cards belong to the run.
    EXPECT_THAT(Sounds(), ElementsAre("Sound/card_error-wav.wav"));
    // The tapped card is idle again at once; the card above it shakes until its clip ends.
    EXPECT_EQ(nine->state, CardBase::State::ide);
    CardBase* eight = Card("S8");
    EXPECT_EQ(eight->state, CardBase::State::shake);
    const engine::Vector3 rest = eight->myPosition;
    // A tap on a card that is still shaking is ignored. Were it handled, S8 would be refused as
    // well and add a second error sound, so the count staying at 1 is the proof.
    eight->OnPointerClick();
    EXPECT_EQ(Sounds().size(), 1u);
    // The wait outlasts the 0.32 s shake clip, after which the card must be idle and back on its
    // own place.
    Seconds(0.5);
    EXPECT_EQ(eight->state, CardBase::State::ide);
    EXPECT_TRUE(At(eight->GetPosition(), rest));
}

TEST_F(MoveRulesTest, ACardOnAFoundationNeverGoesToAnotherFoundationButMayGoToAColumn) {
    // With three empty foundations beside it, an ace would otherwise hop on every tap, each hop a
    // scored move and a collected card.
    struct Case {
        const char* what;
        std::map<int, std::string> piles;
        bool drag;  // dropped on foundation 1's place instead of tapped
        const char* foundationAfter;
        int records;
    };
    // The second case shows that the ban covers foundations only: the black ace leaves for the red
    // two on column 9 and makes one record. In the third, an empty foundation would take an ace
    // coming from elsewhere, so the refusal depends on where this one comes from.
    const Case cases[] = {
        {"tap, nothing else takes it", {{0, "S1"}}, false, "S1", 0},
        {"tap, a red two on a column takes it", {{0, "S1"}, {9, "H2"}}, false, "", 1},
        {"dropped on an empty foundation", {{0, "S1"}}, true, "S1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.piles);
        CardBase* ace = Card("S1");
        if (c.drag) {
            // The result of DragTo is not needed; the checks below compare the piles themselves,
            // in the same way for taps and drops.
            DragTo(ace, Pile(1)->GetPosition());
        } else {
            ace->OnPointerClick();
        }
        Seconds(0.4);
        EXPECT_EQ(Cards(0), c.foundationAfter);
        for (int site = 1; site <= 3; ++site) EXPECT_EQ(Cards(site), "") << site;
        EXPECT_EQ(MoveHistory::Instance()->Count(), c.records);
        // Nothing counts as collected in any case, not even when the ace moves down to a column.
        EXPECT_EQ(Collected(), 0);
        EXPECT_EQ(Cards(9), c.records ? "H2 S1" : "");
    }
}

TEST_F(MoveRulesTest, FaceDownCardsAndCoveredWasteCardsNeitherTapNorDrag) {
    // D10 on column 11 would take C9, so if C9 stays it is because D8 covers it and not for want
    // of a place.
    Lay({{5, "H4 C9 D8"}, {7, "h6 S13"}, {8, ""}, {9, ""}, {10, ""}, {11, "D10"}, {12, ""}, {13, ""}});
    Card("h6")->OnPointerClick();
    Card("C9")->OnPointerClick();
    Card("C9")->OnBeginDrag();
    EXPECT_EQ(Card("C9")->state, CardBase::State::ide);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
    // An ignored tap is silent, unlike a refused one, which plays the error sound.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(MoveRulesTest, ACoveredFoundationCardStaysPutWhileTheCardOnItIsStillFlyingIn) {
    // The two of spades flies onto its ace; for a moment the ace lies bare, and the red two on
    // column 12 would take it, and the two above it as a run.
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag" : "tap");
        Lay({{1, "S1"}, {7, "S2"}, {12, "D2"}});
        Card("S2")->OnPointerClick();
        // S2 belongs to the foundation from the moment of the tap, so S1 counts as covered
        // although the picture does not show it yet.
        ASSERT_EQ(Cards(1), "S1 S2");
        // Two frames are about 0.03 s of a 0.2 s flight, so the two is still well away from the
        // ace when the ace is tapped or dragged.
        Frames(2);
        if (drag) {
            DragTo(Card("S1"), Pile(12)->GetPosition());
        } else {
            Card("S1")->OnPointerClick();
        }
        Seconds(0.4);
        EXPECT_EQ(Cards(1), "S1 S2");
        EXPECT_EQ(Cards(12), "D2");
        // The one record is that of S2 going up; the attempt on the ace must add none.
        EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
    }
}

// Only piles that accept the card compete for the drop. Columns 8, 10 and 11 are empty and wait
// for a king, so they do not count however near they are. Half way between 7 and 9 both black
// threes are equally far, and the lower index wins.
TEST_F(MoveRulesTest, DropLandsOnTheNearestAcceptingPileAndTiesKeepTheEarlierOne) {
    // The two of hearts fits foundation 1 and both columns with a black three on top.
    const std::map<int, std::string> table{{1, "H1"}, {7, "C3"}, {8, ""},       {9, "S3"},
                                           {10, ""},  {11, ""},  {12, "d9 H2"}, {13, ""}};
    struct Case {
        const char* what;
        // The place is a function of the fixture so that it is worked out after Lay, from where
        // the piles are at the moment of the drop.
        std::function<engine::Vector3(TableFixture&)> where;
        int target;
    };
    const Case cases[] = {
        {"near the foundation",
         [](TableFixture& f) {
             return f.Pile(1)->GetPosition() + engine::Vector3{0.01f, 0, 0};
         },
         1},
        {"near column 9",
         [](TableFixture& f) {
             return f.Pile(9)->GetPosition() + engine::Vector3{0, -0.05f, 0};
         },
         9},
        {"half way between columns 7 and 9",
         [](TableFixture& f) { return (f.Pile(7)->GetPosition() + f.Pile(9)->GetPosition()) * 0.5f; }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(table);
        EXPECT_TRUE(DragTo(Card("H2"), c.where(*this)));
        EXPECT_EQ(Card("H2")->GetSourceSlot()->anchorIndex, c.target);
        EXPECT_EQ(Card("H2")->state, CardBase::State::ide);
        // The uncovered nine turns up; the record notes it for undo but the drop earned no +5.
        EXPECT_EQ(Cards(12), "D9");
        ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
        EXPECT_TRUE(MoveHistory::Instance()->moveList[0].flip);
        // The move to the foundation is worth 10 and the move to a column 0.
        EXPECT_EQ(MoveHistory::Instance()->moveList[0].score, c.target == 1 ? 10 : 0);
        EXPECT_THAT(Sounds(), ElementsAre("Sound/place_card-wav.wav"));
    }
}

TEST_F(MoveRulesTest, ARunDroppedWhereNothingTakesItFliesBackBelowTheCardUnderIt) {
    // H9 needs a black ten, but D5 takes only a black four and the empty columns only a king, so
    // the run has to go home from wherever it is dropped.
    Lay({{7, "c4 H9 S8 D7"}, {8, "D5"}, {9, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}});
    // The places are noted before the drag, so that each card of the run can be compared with its
    // own place afterwards and not just the one held.
    std::vector<engine::Vector3> before;
    for (const char* n : {"H9", "S8", "D7"}) before.push_back(Card(n)->GetPosition());
    EXPECT_FALSE(DragTo(Card("H9"), Pile(8)->GetPosition()));
    EXPECT_EQ(Cards(7), "c4 H9 S8 D7");
    // The model is whole again as soon as the drop is refused; reverse_move says that only the
    // picture is still on its way. It returns to none once the cards have landed.
    EXPECT_EQ(Pile(7)->moveCtrl->state, MoveCardCtrl::State::reverse_move);
    Seconds(0.25);
    const char* names[] = {"H9", "S8", "D7"};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(At(Card(names[i])->GetPosition(), before[i])) << names[i];
    EXPECT_EQ(Pile(7)->moveCtrl->state, MoveCardCtrl::State::none);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

// The stock's text begins with its top card, while the waste's text ends with its top card.
// Drawing three from "d1 s5 c9 h2" therefore gives the waste "D1 S5 C9", with C9 on top, and
// leaves "h2". The sound follows the number of cards really turned: with one card left, mode 3
// plays the single-card sound, and with two left the other.
TEST_F(MoveRulesTest, DrawingTurnsOneOrThreeOrWhatIsLeft) {
    struct Case {
        int mode;
        const char* stock;
        const char* waste;
        const char* sound;
        const char* stockAfter;
    };
    const Case cases[] = {
        {1, "d1 s5 c9 h2", "D1", "Sound/draw_card1-wav.wav", "s5 c9 h2"},
        {3, "d1 s5 c9 h2", "D1 S5 C9", "Sound/draw_card3-wav.wav", "h2"},
        {3, "d1 s5", "D1 S5", "Sound/draw_card3-wav.wav", ""},
        {3, "d1", "D1", "Sound/draw_card1-wav.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + ", stock " + c.stock);
        SetCardMode(c.mode);
        Lay({{6, c.stock}});
        Pile(6)->OnTapCard(Pile(6)->GetTopCard());
        EXPECT_EQ(Cards(5), c.waste);
        EXPECT_EQ(Cards(6), c.stockAfter);
        EXPECT_THAT(Sounds(), ElementsAre(c.sound));
        ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
        const Move m = MoveHistory::Instance()->moveList[0];
        EXPECT_EQ(m.from, 6);
        EXPECT_EQ(m.to, 5);
        // The waste started empty, so its size is the number of cards drawn, which may be less
        // than the mode.
        EXPECT_EQ(m.count, Pile(5)->Count());
        EXPECT_TRUE(m.reverse);
        EXPECT_EQ(Stats::Instance()->score, 0);
    }
}

// A waste of one card is left alone: the stock stays empty and nothing is recorded. With four
// cards the texts match apart from the case of the letters, because the waste is read from its
// bottom and the stock from its top, so the first card drawn will be drawn first again.
TEST_F(MoveRulesTest, RecyclingTurnsTheWholeWasteBackOnlyWhenItHoldsTwoOrMore) {
    struct Case {
        const char* waste;
        const char* stockAfter;
        int records;
    };
    const Case cases[] = {{"", "", 0}, {"H4", "", 0}, {"H4 C9 D8 S1", "h4 c9 d8 s1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("waste ") + c.waste);
        Lay({{5, c.waste}, {6, ""}});
        auto* stock = static_cast<CardDeck*>(Pile(6));
        stock->OnPress();
        Frames(1);
        EXPECT_EQ(Cards(6), c.stockAfter);
        EXPECT_EQ(MoveHistory::Instance()->Count(), c.records);
        if (c.records) {
            EXPECT_EQ(Cards(5), "");
            EXPECT_EQ(MoveHistory::Instance()->moveList[0].from, 5);
            // Recycling itself brings the score to 5.
            EXPECT_EQ(Stats::Instance()->score, 5);
            // The former bottom card of the waste is the next one turned.
            EXPECT_EQ(stock->GetTopCard(), Card("H4"));
        }
    }
}

TEST_F(MoveRulesTest, TheEmptyStocksPlaceTakesNoTapWhileTheGameDealsOrPlaysByItself) {
    struct Case {
        const char* what;
        bool autoPlaying, isWin;
        const char* wasteAfter;
    };
    // The first case is the control: with both flags off the same tap does recycle, so the waste
    // staying put in the others is the work of the flags.
    const Case cases[] = {
        {"the player's turn", false, false, ""},
        {"dealing or finishing by itself", true, false, "H4 C9 D8"},
        {"won", false, true, "H4 C9 D8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay({{5, "H4 C9 D8"}, {6, ""}});
        ctrl()->state().autoPlaying = c.autoPlaying;
        ctrl()->state().isWin = c.isWin;
        // The tap goes through OnPointerClick, as a player's would, and not straight to OnPress as
        // in the recycling test.
        static_cast<CardDeck*>(Pile(6))->OnPointerClick();
        ctrl()->state().autoPlaying = ctrl()->state().isWin = false;
        EXPECT_EQ(Cards(5), c.wasteAfter);
    }
}

// Every red top wants a black card that lies face down, the kings head their columns and no ace is
// out: only turning the stock is left, until one card of the table changes.
TEST_F(MoveRulesTest, OnlyTheStockIsLeftUntilACardCanGoSomewhere) {
    // Each card that could move is buried face down: the black aces for D2, black twos for D3 and
    // H3, black threes for D4, black queens for the two kings, black kings for the empty column 8,
    // and the red aces for the foundations. D13 and H13 have nothing under them, so shifting one
    // to column 8 does not count as a move.
    const std::map<int, std::string> stuck = {
        {7, "s1 s13 D2"},   {8, ""}, {9, "D13"}, {10, "H13"}, {11, "s12 c12 d1 D3"}, {12, "s2 c2 c1 c13 H3"},
        {13, "s3 c3 h1 D4"}};
    struct Case {
        const char* what;
        std::map<int, std::string> change;
        bool moves;
    };
    // Each change frees exactly one way out. In the last case S3 can come down onto D4; s4 is
    // buried under D4 because it could otherwise go up onto S3 and give a second move.
    const Case cases[] = {
        {"nothing but the stock", {}, false},
        {"a king above a buried card takes the empty column", {{10, "c13 H13"}, {12, "s2 c2 c1 H3"}}, true},
        {"a queen of the stock fits a king", {{11, "s12 d1 D3"}}, true},
        {"a column's top goes to its foundation", {{0, "D1"}, {11, "s12 c12 D3"}}, true},
        {"a foundation's top fits a column",
         {{0, "S1 S2 S3"}, {7, "s13 D2"}, {12, "c2 c1 c13 H3"}, {13, "c3 h1 s4 D4"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, std::string> piles = stuck;
        // A change replaces the whole text of a pile, so a card that changes place must also be
        // taken out of its old pile's text, as c13 is from column 12 when it goes under H13.
        for (const auto& [pile, cards] : c.change) piles[pile] = cards;
        Lay(piles);
        EXPECT_EQ(MoveRule::Instance()->HasMoveBesidesStock(), c.moves);
    }
}

TEST_F(MoveRulesTest, TappingTheStockWhileItHoldsCardsDoesNotRecycle) {
    Lay({{5, "H4 C9"}, {6, "s2"}});
    // A press on the place neither recycles nor draws while a card lies there; drawing goes
    // through OnTapCard.
    static_cast<CardDeck*>(Pile(6))->OnPress();
    EXPECT_EQ(Cards(5), "H4 C9");
    EXPECT_EQ(Cards(6), "s2");
}

TEST_F(MoveRulesTest, TheWasteFansOnlyItsTopThree) {
    Lay({{5, "H4 C9 D8 S1 D13"}});
    auto* waste = static_cast<CardDraw*>(Pile(5));
    Frames(1);
    const float step = waste->rightSlot.x - waste->centerSlot.x;
    EXPECT_GT(step, 0);
    EXPECT_NEAR(waste->centerSlot.x - waste->leftSlot.x, step, 1e-6f);
    EXPECT_TRUE(At(Card("D13")->GetPosition(), waste->rightSlot));
    EXPECT_TRUE(At(Card("S1")->GetPosition(), waste->centerSlot));
    // Every card below the top two shares the left place, so H4 and C9 lie hidden exactly beneath
    // D8 however long the waste grows.
    for (const char* n : {"H4", "C9", "D8"}) EXPECT_TRUE(At(Card(n)->GetPosition(), waste->leftSlot)) << n;
    // A greater depth is drawn further in front, so each card of the fan overlaps the one to its
    // left.
    EXPECT_TRUE(Card("D13")->GetDepth() > Card("S1")->GetDepth() && Card("S1")->GetDepth() > Card("D8")->GetDepth());
    EXPECT_TRUE(Card("D13")->clickable);
}

}  // namespace
}  // namespace VantorGame::test
