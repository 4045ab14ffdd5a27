/*
 * Runs the table scene for the tests and gives them short ways to set up, play and read it. SetUp
 * starts the application, hooks the sound player and the collected-card message, and loads the
 * scene; the other helpers rely on that. A test then calls Lay, which puts the cards down and
 * clears what the hooks have gathered, acts on cards or drags them, and steps time with Frames.
 * Cards writes a pile in the notation that Lay reads, so both sides of a check look alike.
 */
#include "TableFixture.h"
#include "tests/support/TableSceneSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteLoader.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "game/GameComponents.h"
#include "presentation/AudioSourcePool.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "stats/Stats.h"
#include "table/CardDeck.h"
#include "table/CardSlotData.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableComponents.h"
#include "tests/support/CardNotation.h"
#include "tests/support/TableLay.h"

namespace VantorGame::test {

void TableFixture::SetUp() {
    fhtest::UseSourceAssetsWithTableComponents();
    ASSERT_TRUE(run_.Start());
    auto sounds = sounds_;
    AudioSourcePool::SetPlayer([sounds](const std::string& path) { sounds->push_back(path); });
    auto collected = collected_;
    Messenger::AddListener<int>("CollectingCard", BusListener<int>(nullptr, [collected](int n) { *collected += n; }));
    ASSERT_NE(engine::ScreenTemplate::Instantiate("Prefabs/TableTest"), nullptr);
    Frames(1);
    ASSERT_NE(ctrl(), nullptr);
    // Pile indexes this list without a check. The tests count on its order: 0 to 3 foundations, 4
    // spare, 5 waste, 6 stock, 7 to 13 columns.
    ASSERT_EQ(MoveRule::Instance()->allCardSlot.size(), 14u);
    ASSERT_EQ(ctrl()->state().deck.size(), 52u);
}

void TableFixture::TearDown() {
    // The listener and the player are set through static calls, so they are removed here before
    // the run stops and do not reach into the next test.
    Messenger::Cleanup();
    AudioSourcePool::SetPlayer(nullptr);
    run_.Stop();
}

void TableFixture::Lay(const std::map<int, std::string>& piles) {
    fhtest::LayTable(*ctrl(), piles);
    // The frame comes before the clearing, so that sounds and collected cards caused by the laying
    // itself are not counted in the test.
    Frames(1);
    ClearSounds();
    *collected_ = 0;
}

CardBase* TableFixture::Card(const std::string& name) const {
    const CardData d = fhtest::ParseCard(name);
    // Only suit and rank are compared, so "h6" and "H6" find the same card whichever way up it
    // lies.
    for (CardBase* c : ctrl()->state().deck)
        if (static_cast<int>(c->suit) == d.suit && c->rank == d.rank) return c;
    ADD_FAILURE() << "no card " << name;
    return nullptr;
}

CardSlot* TableFixture::Pile(int index) const { return MoveRule::Instance()->allCardSlot[index]; }

std::string TableFixture::Cards(int index) const {
    static const char upper[] = "DHSC";
    static const char lower[] = "dhsc";
    std::string out;
    for (const CardBase* c : Pile(index)->cardStack) {
        if (!out.empty()) out += ' ';
        const int s = static_cast<int>(c->suit);
        out += (c->flip ? upper[s] : lower[s]);
        out += std::to_string(c->rank);
    }
    return out;
}

void TableFixture::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // The clock moves on before the frame is run, so the frame already sees the new time.
        clock_.Advance(dt);
        app().Frame(dt);
    }
}

bool TableFixture::DragTo(CardBase* card, engine::Vector3 world) {
    card->OnBeginDrag();
    if (card->state != CardBase::State::drag) return false;
    // OnDraging takes a shift and not a target, hence the difference from where the card is now.
    card->GetSourceSlot()->OnDraging(card, world - card->GetPosition());
    Frames(1);
    CardSlot* from = card->GetSourceSlot();
    card->OnEndDrag();
    return from != card->GetSourceSlot();
}

bool TableFixture::HoldAndDrop(CardBase* card, engine::Vector3 world, double seconds) {
    card->OnBeginDrag();
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        const engine::Vector3 left = world - card->GetPosition();
        // Each frame covers an equal part of what is left: with 3 frames 1/3, then 1/2, then all
        // of it. The rest is measured anew each time, so a card pushed off its way still arrives.
        card->GetSourceSlot()->OnDraging(card, left * (1.0f / static_cast<float>(frames - i)));
        Frames(1);
    }
    // Read before OnEndDrag, which ends the drag and with it the state being asked about.
    const bool held = card->state == CardBase::State::drag;
    card->OnEndDrag();
    return held;
}

::testing::AssertionResult TableFixture::AllAtRest() const {
    std::string off;
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot) {
        const std::vector<engine::Vector3> places = pile->GetRestPositions();
        for (size_t i = 0; i < pile->cardStack.size(); ++i) {
            const CardBase* c = pile->cardStack[i];
            // The state alone is not enough, since a tapped card is idle while it still flies; its
            // position must match too.
            if (c->state != CardBase::State::ide || !At(c->GetPosition(), places[i]))
                off += " " + c->ToString() + " (pile " + std::to_string(pile->anchorIndex) + ", state " +
                       std::to_string(static_cast<int>(c->state)) + ")";
        }
    }
    if (off.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not at rest:" << off;
}

void TableFixture::SetCardMode(int mode) { GameSetting::Instance()->cardMode = mode; }

}  // namespace VantorGame::test
