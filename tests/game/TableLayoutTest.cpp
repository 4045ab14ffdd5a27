// The table's four arrangements and the screen root's orientation switch on the real main screen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GameFlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Window.h"
#include "game/MainScreenBars.h"
#include "game/TableLayout.h"
#include "presentation/Orientation.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveRule.h"
#include "tests/support/CardNotation.h"

namespace VantorGame::test {
namespace {

struct Arrangement {
    int orientation;
    bool left;
    int foundation0, waste, stock, column7;
    std::array<int, 2> hidden;
};

TEST(TableLayout, EveryArrangementPlacesTheFourteenPilesApart) {
    const Arrangement cases[] = {{0, false, 0, 5, 6, 7, {-1, -1}},
                                 {0, true, 3, 2, 0, 7, {-1, -1}},
                                 {1, false, 0, 5, 6, 7, {14, 15}},
                                 {1, true, 16, 20, 21, 9, {7, 8}}};
    for (const Arrangement& a : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << a.orientation << " left " << a.left);
        EXPECT_EQ(TableLayout::Place(0, a.orientation, a.left), a.foundation0);
        EXPECT_EQ(TableLayout::Place(5, a.orientation, a.left), a.waste);
        EXPECT_EQ(TableLayout::Place(6, a.orientation, a.left), a.stock);
        EXPECT_EQ(TableLayout::Place(7, a.orientation, a.left), a.column7);
        EXPECT_EQ(TableLayout::HiddenPlaces(a.orientation, a.left), a.hidden);
        std::set<int> used;
        for (int pile = 0; pile < TableLayout::kPiles; ++pile) {
            const int place = TableLayout::Place(pile, a.orientation, a.left);
            ASSERT_GE(place, 0);
            ASSERT_LT(place, TableLayout::PlaceCount(a.orientation));
            EXPECT_TRUE(used.insert(place).second) << "placeholder " << place << " twice";
            // Only the spare pile, which never holds a card, may sit under a hidden placeholder.
            if (pile == 4) continue;
            for (int hidden : a.hidden) EXPECT_NE(place, hidden) << "pile " << pile;
        }
    }
    EXPECT_EQ(TableLayout::Place(14, 0, false), -1);
}

class TableLayoutRun : public GameFlowFixture {
protected:
    void TearDown() override {
        Orientation::SetDeviceSource({});
        GameFlowFixture::TearDown();
    }
    void Turn(int w, int h) { app().Service<engine::Window>().Resize(w, h); }
    // Whether every pile sits under its placeholder of the arrangement and every card of a column
    // at its column's x.
    void ExpectArranged(int orientation, bool left) {
        const auto& places = orientation == 1 ? ctrl()->state().allCardSlotLandscape : ctrl()->state().allCardSlot;
        MoveRule* rule = MoveRule::Instance();
        for (int pile = 0; pile < TableLayout::kPiles; ++pile) {
            const engine::GameObject* place = places[static_cast<size_t>(TableLayout::Place(pile, orientation, left))];
            EXPECT_EQ(rule->allCardSlot[static_cast<size_t>(pile)]->gameObject()->parent(), place) << "pile " << pile;
        }
        for (int pile = 7; pile < 14; ++pile) {
            const float x = rule->allCardSlot[static_cast<size_t>(pile)]->transform()->position().x;
            for (CardBase* card : rule->allCardSlot[static_cast<size_t>(pile)]->cardStack)
                EXPECT_NEAR(card->transform()->position().x, x, 1e-4) << "pile " << pile;
        }
        EXPECT_EQ(ctrl()->state().uiCardSite->activeSelf(), orientation == 0);
        EXPECT_EQ(ctrl()->state().uiCardSiteLandscape->activeSelf(), orientation == 1);
    }
    // World units per layout unit, measured between the first two columns' placeholders.
    float Scale(int orientation) {
        const auto& places = orientation == 1 ? ctrl()->state().allCardSlotLandscape : ctrl()->state().allCardSlot;
        const float a = places[7]->transform()->position().x, b = places[8]->transform()->position().x;
        const float layout = orientation == 1 ? 100.0f : 102.86f;
        return (b - a) / layout;
    }
};

TEST_F(TableLayoutRun, AResizeTurnsTheTableAndReLaysTheCardsAlsoWhileACardFlies) {
    Open();
    ASSERT_TRUE(WaitDealt());
    ExpectArranged(0, false);
    EXPECT_NEAR(Scale(0), 0.0015625f, 1e-6);
    int announced = -1;
    Messenger::AddListener<int>("ui_layout_changed",
                                BusListener<int>(ctrl()->gameObject(), [&](int layout) { announced = layout; }));

    // A tap on the stock sends a card flying to the waste; the window turns in the same frame.
    CardBase* turned = ctrl()->state().cardDeck->GetTopCard();
    ctrl()->state().cardDeck->OnTapCard(turned);
    ASSERT_EQ(turned->slot, ctrl()->state().cardDraw);
    Turn(1280, 720);
    Seconds(0.3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(UIControl::Instance->currentOrientation(), 1);
    EXPECT_EQ(UIControl::Instance->uiRoot.front()->referenceResolution().x, 1280);
    Seconds(0.7);
    EXPECT_FALSE(ctrl()->Relaying());
    ExpectArranged(1, false);
    EXPECT_NEAR(Scale(1), 0.0015625f, 1e-6);
    // The flown card lies on the waste's landscape place.
    const float wasteX = ctrl()->state().cardDraw->transform()->position().x;
    ASSERT_FALSE(ctrl()->state().cardDraw->cardStack.empty());
    EXPECT_NEAR(ctrl()->state().cardDraw->cardStack.back()->transform()->position().x, wasteX, 1e-3);

    // Left-handed in landscape: the hand's two column places are hidden.
    GameSetting::Instance()->leftHanded = 1;
    UIControl::Instance->ChangeHandedLayout();
    Seconds(0.8);
    ExpectArranged(1, true);
    EXPECT_FALSE(ctrl()->state().allCardSlotLandscape[7]->activeSelf());
    EXPECT_TRUE(ctrl()->state().allCardSlotLandscape[14]->activeSelf());
}

// The fixed portrait limit suits a tall phone; on a tablet's squarer screen a long column must
// still end above the bottom bar.
TEST_F(TableLayoutRun, ALongColumnEndsAboveTheBottomBarOnASquarerScreen) {
    Open();
    ASSERT_TRUE(WaitDealt());
    Lay({{13, "h2 c6 h5 s11 c10 h4 D13 C12 H11 S10 D9 C8 H7 S6 D5 C4 H3 S2 D1"}});
    auto* column = static_cast<CardAnchor*>(MoveRule::Instance()->allCardSlot[13]);
    CardBase* last = column->cardStack.back();
    const auto gapAboveBar = [&] {
        const engine::Transform* space = column->transform()->parent();
        const auto* bar =
            dynamic_cast<const engine::RectTransform*>(ctrl()->state().uiBars->uiBottom->uiBottomBar->transform());
        engine::Vector3 corners[4];
        bar->GetWorldCorners(corners);
        const float barTop = space->InverseTransformPoint(corners[1]).y;
        const float lastBottom =
            space->InverseTransformPoint(last->GetPosition()).y - static_cast<float>(last->height()) / 2;
        return lastBottom - barTop;
    };
    // A 9:16 phone has room for the whole fan, less what the house banner's room above the bar takes.
    const float phoneSpace = column->flipCardSpace;
    EXPECT_LE(phoneSpace, 50);
    EXPECT_GT(phoneSpace, 40);
    EXPECT_GE(gapAboveBar(), 0);
    // The same orientation on a squarer window: the columns are laid again as on a start there.
    Turn(1536, 2048);
    Seconds(1.2);
    EXPECT_EQ(UIControl::Instance->currentOrientation(), 0);
    EXPECT_LT(column->flipCardSpace, phoneSpace);
    EXPECT_GE(gapAboveBar(), 0) << "the column runs under the bottom bar";
}

// A resize that keeps the orientation (a phone's split screen, a window's edge dragged) lays the
// table out for the new size, once the size holds, without a layout switch: every card lies where
// its pile lays it, and the table stays on the screen, above the bottom bar in portrait and beside
// the side bar in landscape.
TEST_F(TableLayoutRun, AResizeInTheSameOrientationLaysTheTableOutForTheNewSize) {
    struct Size {
        int w, h;
    };
    struct Run {
        Size start, next[2];
    } runs[] = {{{720, 1280}, {{1080, 2340}, {1536, 2048}}}, {{1280, 720}, {{2048, 1536}, {2340, 1080}}}};
    for (const Run& run : runs) {
        const int orientation = run.start.w > run.start.h ? 1 : 0;
        Orientation::SetDeviceSource({});  // the screen's position of the run before is forgotten
        Open();
        ASSERT_TRUE(WaitDealt());
        Lay({{13, "h2 c6 h5 s11 c10 h4 D13 C12 H11 S10 D9 C8 H7 S6 D5 C4 H3 S2 D1"}, {5, "D2 D3 C3 H9"}, {0, "H1"}});
        Turn(run.start.w, run.start.h);
        Seconds(1.5);
        ASSERT_EQ(UIControl::Instance->currentOrientation(), orientation);
        int announced = 0;
        Messenger::AddListener<int>("ui_layout_changed",
                                    BusListener<int>(ctrl()->gameObject(), [&](int) { ++announced; }));
        Size from = run.start;
        for (const Size& c : run.next) {
            SCOPED_TRACE(testing::Message() << from.w << "x" << from.h << " -> " << c.w << "x" << c.h);
            // A dragged edge: several sizes a few frames apart, the last one held.
            engine::Log::CaptureStart();
            Turn((from.w + c.w) / 2, (from.h + c.h) / 2);
            Frames(4);
            Turn(c.w + 7, c.h - 9);
            Frames(4);
            Turn(c.w, c.h);
            Seconds(1.5);
            from = c;
            const std::string log = engine::Log::CaptureStop();
            EXPECT_EQ(announced, 0);
            EXPECT_EQ(UIControl::Instance->currentOrientation(), orientation);
            EXPECT_EQ(UIControl::Instance->uiRoot.front()->referenceResolution(),
                      UIControl::ReferenceFor(static_cast<float>(c.w), static_cast<float>(c.h), orientation == 1));
            size_t relays = 0;
            for (size_t at = log.find("RefreshCards Orientation"); at != std::string::npos;
                 at = log.find("RefreshCards Orientation", at + 1))
                ++relays;
            EXPECT_EQ(relays, 1u) << log;
            ExpectArranged(orientation, false);

            // Every card already lies where its pile lays it.
            std::vector<engine::Vector3> before;
            for (CardBase* card : ctrl()->state().deck) before.push_back(card->GetPosition());
            ctrl()->RefreshCards();
            std::string moved;
            for (size_t i = 0; i < before.size(); ++i) {
                const engine::Vector3 now = ctrl()->state().deck[i]->GetPosition();
                if (std::abs(now.x - before[i].x) > 1e-4f || std::abs(now.y - before[i].y) > 1e-4f)
                    moved += fhtest::CardName(ctrl()->state().deck[i]->ToCardData()) + " ";
            }
            EXPECT_EQ(moved, "") << "cards away from their piles' places";

            // The cards' extent against the canvas and the bars, in the placeholders' space: the names
            // of the cards beyond each edge.
            const engine::Transform* space = Slot(7)->transform()->parent()->parent();
            const auto corners = [&](const engine::GameObject* o) {
                engine::Vector3 w[4];
                dynamic_cast<const engine::RectTransform*>(o->transform())->GetWorldCorners(w);
                return std::pair{space->InverseTransformPoint(w[0]), space->InverseTransformPoint(w[2])};
            };
            const auto [screenLow, screenHigh] = corners(UIControl::Instance->gameObject());
            UIBottom* bottom = ctrl()->state().uiBars->uiBottom;
            const auto [barLow, barHigh] =
                corners(orientation == 1 ? bottom->uiSidebarRight.get() : bottom->uiBottomBar.get());
            const float right = orientation == 1 ? barLow.x : screenHigh.x;
            const float low = orientation == 1 ? screenLow.y : barHigh.y;
            std::string beyond[4];  // left, right, top, bottom
            for (CardBase* card : ctrl()->state().deck) {
                const engine::Vector3 at = space->InverseTransformPoint(card->GetPosition());
                const float halfW = static_cast<float>(card->width()) / 2,
                            halfH = static_cast<float>(card->height()) / 2;
                const std::string name = fhtest::CardName(card->ToCardData()) + " ";
                if (at.x - halfW < screenLow.x - 1) beyond[0] += name;
                if (at.x + halfW > right + 1) beyond[1] += name;
                if (at.y + halfH > screenHigh.y + 1) beyond[2] += name;
                if (at.y - halfH < low - 1) beyond[3] += name;
            }
            EXPECT_EQ(beyond[0], "") << "off the screen's left edge";
            EXPECT_EQ(beyond[1], "") << (orientation == 1 ? "over the side bar" : "off the screen's right edge");
            EXPECT_EQ(beyond[2], "") << "off the screen's top";
            EXPECT_EQ(beyond[3], "") << (orientation == 1 ? "off the screen's bottom" : "under the bottom bar");
        }
        Close();
    }
}

TEST_F(TableLayoutRun, TwoQuickTurnsEndInTheSecondLayout) {
    Open();
    ASSERT_TRUE(WaitDealt());
    Turn(1280, 720);
    Seconds(0.2);
    Turn(720, 1280);
    Seconds(1.0);
    EXPECT_EQ(UIControl::Instance->currentOrientation(), 0);
    ExpectArranged(0, false);
}

// The device's position against the orientation setting: what the screen and the layout become.
TEST_F(TableLayoutRun, TheSettingDecidesWhatATurnOfTheDeviceDoes) {
    struct Case {
        int setting, device, screen, layout;
    } cases[] = {
        {2, Orientation::kLandscapeRight, Orientation::kLandscapeRight, 1},
        {2, Orientation::kFaceUp, Orientation::kPortrait, 0},
        {0, Orientation::kLandscapeLeft, Orientation::kPortrait, 0},
        {0, Orientation::kPortraitUpsideDown, Orientation::kPortraitUpsideDown, 0},
        {1, Orientation::kLandscapeRight, Orientation::kLandscapeRight, 1},
    };
    int device = Orientation::kPortrait;
    Orientation::SetDeviceSource([&] { return device; });
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " device " << c.device);
        device = Orientation::kPortrait;
        GameSetting::Instance()->orientation = c.setting;
        UIControl::Instance->ChangeOrientation(c.setting == 1 ? 1 : 0);
        Seconds(0.3);
        device = c.device;
        Seconds(0.3);
        EXPECT_EQ(Orientation::ScreenOrientation(), c.screen);
        EXPECT_EQ(UIControl::Instance->currentOrientation(), c.layout);
    }
}

}  // namespace
}  // namespace VantorGame::test
