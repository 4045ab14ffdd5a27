// The solver's winning lines for a sample of the shipped winning and daily deals, played through the game's own piles and rules, win.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "game/CardSolvableRound.h"
#include "game/GameComponents.h"
#include "game/GameControl.h"
#include "game/SolvableData.h"
#include "presentation/AudioSourcePool.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardSlot.h"
#include "table/CardSlotData.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableComponents.h"
#include "tests/support/AppRun.h"
#include "tests/support/TableSceneSetup.h"
#include "tests/support/TestName.h"
#include "tools/solver/Deal.h"
#include "tools/solver/KlondikeSolver.h"

namespace VantorGame {
namespace {

using Solver::GameMove;

#if defined(__SANITIZE_ADDRESS__)
// A sanitized build runs several times slower; each list gives two deals there instead of six.
constexpr size_t kSamplePerList = 2;
#else
constexpr size_t kSamplePerList = 6;
#endif

// A list's deals spread evenly over the list, in file order.
std::vector<LevelItem> Sample(const char* list) {
    SolvableData::LevelMap map;
    const auto text = engine::Resources::LoadText(list);
    if (!text || !SolvableData::ParseLevelList(*text, list, true, map)) return {};
    std::vector<LevelItem> all;
    for (const auto& [lv, items] : map) all.insert(all.end(), items.begin(), items.end());
    std::vector<LevelItem> out;
    // Picks index i * size / kSamplePerList: 12 deals sampled by six give 0, 2, 4, 6, 8 and 10.
    // With fewer deals than the sample asks for, some repeat: three give 0, 0, 1, 1, 2, 2.
    for (size_t i = 0; i < kSamplePerList && !all.empty(); ++i) out.push_back(all[i * all.size() / kSamplePerList]);
    return out;
}

class SolvableDataReplay : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override {
        fhtest::UseSourceAssetsWithTableComponents();
        ASSERT_TRUE(run_.Start());
        AudioSourcePool::SetPlayer([](const std::string&) {});
        ASSERT_NE(engine::ScreenTemplate::Instantiate("Prefabs/TableTest"), nullptr);
        Frames(1);
        ASSERT_NE(GameControl::gameControl(), nullptr);
        ASSERT_EQ(Rule()->allCardSlot.size(), 14u);
    }
    void TearDown() override {
        Messenger::Cleanup();
        AudioSourcePool::SetPlayer(nullptr);
        run_.Stop();
    }

    static MoveRule* Rule() { return MoveRule::Instance(); }
    // The tests take these positions as fixed: 0 to 3 are the foundations, 5 the waste, 6 the
    // stock and 7 to 13 the seven columns.
    static CardSlot* Pile(int index) { return Rule()->allCardSlot[static_cast<size_t>(index)]; }
    // The manual clock and the frame's step move by the same 0.05 s, so code that reads either
    // sees the same time pass.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_.Advance(0.05);
            run_.app().Frame(0.05f);
        }
    }
    // Frames until every flight has landed and every card is idle again.
    void Settle() {
        // Gives up after 40 frames, 2 s of game time, without an error; Play then compares the
        // pile counts itself.
        for (int i = 0; i < 40; ++i) {
            bool busy = false;
            for (const CardBase* c : GameControl::gameControl()->state().deck)
                busy = busy || c->IsMoving() || c->state != CardBase::State::ide;
            for (const CardSlot* p : Rule()->allCardSlot)
                busy = busy || p->needRefresh || (p->moveCtrl && p->moveCtrl->state != MoveCardCtrl::State::none);
            // The first look does not end the wait, so at least one frame runs after a tap or drop
            // and work that starts in the next frame is not missed.
            if (!busy && i > 0) return;
            Frames(1);
        }
    }

    // The table right after the deal: each column face down with its last card up, the stock in
    // the round's order.
    void Lay(const CardSolvableRound& round) {
        GameControl* ctrl = GameControl::gameControl();
        ctrl->ResetTable();
        // The final check reads this flag, so a win from the previous deal must not be left
        // standing.
        ctrl->state().isWin = false;
        auto put = [&](int index, const std::vector<CardSolvableItem>& cards, bool lastUp) {
            CardSlotData data{index, {}};
            for (size_t i = 0; i < cards.size(); ++i) {
                CardData d = cards[i].ToCardData();
                // A column of five has i = 4 face up and the other four down; the stock passes
                // lastUp as false and stays face down throughout.
                d.flip = lastUp && i + 1 == cards.size();
                data.cards.push_back(d);
            }
            Pile(index)->FromJsonString(engine::ToJson(data), ctrl->state().deck);
        };
        for (int i = 0; i < 7; ++i) put(7 + i, round.cardList[static_cast<size_t>(i)], true);
        put(6, round.stockOrder, false);
        MoveHistory::Instance()->Clear();
        ctrl->RefreshCards();
        Settle();
    }

    // Plays one solver move the way a player would: a tap on the stock, a tap on the empty
    // stock, or a drag of the run onto the target pile. Empty when the game took it as told.
    std::string Play(const GameMove& m, int draw) {
        CardSlot* from = Pile(m.from);
        CardSlot* to = Pile(m.to);
        const int fromBefore = from->Count();
        const int toBefore = to->Count();
        if (m.from == 6 && m.to == 5) {
            if (from->Count() == 0) return "the stock is empty";
            // The last turn may be short: with draw three and two cards left in the stock, the
            // move must say 2.
            if (m.count != std::min(draw, from->Count())) return "the game would turn another number of cards";
            from->GetTopCard()->OnPointerClick();
        } else if (m.from == 5 && m.to == 6) {
            if (from->Count() != m.count || to->Count() != 0) return "the waste cannot be turned back as told";
            // The stock has no card left to tap, so the tap goes to the pile itself.
            static_cast<CardDeck*>(to)->OnPointerClick();
        } else {
            if (m.count < 1 || m.count > from->Count()) return "the source pile has too few cards";
            // The lowest card of the run is the one dragged: from a pile of five, a run of two
            // starts at index 3.
            CardBase* card = from->cardStack[static_cast<size_t>(from->Count() - m.count)];
            card->OnBeginDrag();
            if (card->state != CardBase::State::drag)
                return "the game does not let " + card->ToString() + " be dragged";
            // The offset from the card to the target pile puts the card over it, and the frame
            // between drag and drop lets the table see it there.
            from->OnDraging(card, to->GetPosition() - card->GetPosition());
            Frames(1);
            card->OnEndDrag();
            if (card->GetSourceSlot() != to) return "the game refused the drop or put it elsewhere";
        }
        Settle();
        if (from->Count() != fromBefore - m.count || to->Count() != toBefore + m.count)
            return "the piles did not change by the move's count";
        return {};
    }

    // Declared before run_, which is given its address: built first and destroyed last.
    engine::ManualClock clock_;
    fhtest::AppRun run_{fhtest::TestName("replay"), {.clock = &clock_, .width = 720, .height = 1280}};
};

TEST_P(SolvableDataReplay, TheSolversLinesWinOnTheGamesTable) {
    const auto [list, draw] = GetParam();
    const std::vector<LevelItem> sample = Sample(list);
    if (sample.empty()) GTEST_SKIP() << list << " is not shipped yet";
    GameSetting::Instance()->cardMode = draw;
    Solver::KlondikeSolver solver;
    int won = 0;
    for (const LevelItem& item : sample) {
        SCOPED_TRACE(std::string(list) + " deal " + std::to_string(item.id));
        const CardSolvableRound round(item.data, item.id,
                                      std::string(list) == SolvableData::DAILY_LEVEL
                                          ? CardSolvableRound::RoundType::daily
                                          : CardSolvableRound::RoundType::normal);
        ASSERT_TRUE(round.HasStockOrder()) << "a proven deal fixes its stock";
        const auto deal = Solver::Deal::Parse(item.data);
        ASSERT_TRUE(deal);
        const Solver::SolveResult result = solver.Solve(deal->ToTable(), {draw, 2'000'000});
        // Deals the solver does not win are passed over here and held in check by the majority
        // test at the end.
        if (result.verdict != Solver::SolveResult::Verdict::won) continue;
        ++won;
        Lay(round);
        for (size_t i = 0; i < result.moves.size(); ++i) {
            // Each move depends on the table the one before it left, so the first mismatch ends
            // the test.
            const std::string error = Play(result.moves[i], draw);
            ASSERT_EQ(error, "") << "move " << i << " " << result.moves[i].ToString();
        }
        int onFoundations = 0;
        for (int f = 0; f < 4; ++f) onFoundations += Pile(f)->Count();
        EXPECT_EQ(onFoundations, 52);
        EXPECT_TRUE(GameControl::gameControl()->state().isWin);
    }
    // Integer division: a sample of six needs at least four wins, a sample of two needs both.
    EXPECT_GT(won, static_cast<int>(sample.size()) / 2) << "few sampled deals were solved again";
}

INSTANTIATE_TEST_SUITE_P(ShippedLists, SolvableDataReplay,
                         ::testing::Combine(::testing::Values(SolvableData::WINNING_LEVEL, SolvableData::DAILY_LEVEL),
                                            ::testing::Values(1, 3)),
                         [](const auto& info) {
                             const std::string list = std::get<0>(info.param);
                             // A test name may not hold a slash, so the part after the first one
                             // is kept: Levels/dailyLevel with draw three would give
                             // dailyLevelDraw3. Without a slash, find gives npos, npos + 1 wraps
                             // to 0 and the whole name is used.
                             return list.substr(list.find('/') + 1) + "Draw" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace VantorGame
