/*
 * Runs the main screen as a player's session would, but with time, randomness and sound under the
 * test's control. SetUp registers the components and seeds the generator, Open starts a run and
 * instantiates the screen, and Frames moves the manual clock and the application on together.
 * Close ends a run and leaves the fixture ready for another Open. The helpers reach the table
 * through the live GameControl and MoveRule instances, so they may be used only between Open and
 * Close.
 */
#include "GameFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "goals/GoalsComponents.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/PresentationComponents.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "settings/LocalizationComponents.h"
#include "stats/Stats.h"
#include "table/CardDeck.h"
#include "table/CardSlotData.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "tests/support/CardNotation.h"
#include "tests/support/TableLay.h"
#include "tests/support/TableSceneSetup.h"

namespace VantorGame::test {

void GameFlowFixture::SetUp() {
    fhtest::UseSourceAssetsWithTableComponents();
    engine::RegisterUiComponents();
    RegisterPresentationComponents();
    RegisterLocalizationComponents();
    RegisterGoalsComponents();
    // The same seed before each test makes the random choices repeat from run to run.
    engine::Random::Global().Seed(7);
    AudioSourcePool::SetPlayer([](const std::string&) {});
}

void GameFlowFixture::TearDown() {
    Close();
    AudioSourcePool::SetPlayer(nullptr);
}

void GameFlowFixture::Open() {
    ASSERT_TRUE(run_.Start());
    // The listener holds its own share of the counter, so it does not depend on the fixture's
    // member or on this pointer.
    auto finished = finished_;
    Messenger::AddListener("finish_game", BusListener<>(nullptr, [finished] { ++*finished; }));
    ASSERT_NE(engine::ScreenTemplate::Instantiate("Prefabs/MainScene"), nullptr);
    Frames(1);
    ASSERT_NE(ctrl(), nullptr);
    ASSERT_EQ(ctrl()->state().deck.size(), 52u);
}

void GameFlowFixture::Close() {
    // Lets TearDown call Close again after a test that has already closed its run.
    if (!run_.started()) return;
    Messenger::Cleanup();
    run_.Stop();
}

void GameFlowFixture::Leave() {
    if (run_.started()) app().SetPaused(true);
    Close();
}

void GameFlowFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves by the same 1/60 s as the frame and ahead of it, so code reading either
        // one sees the same passage of time.
        clock_.Advance(1.0 / 60);
        app().Frame(1.0f / 60);
    }
}

bool GameFlowFixture::WaitDealt() {
    // 600 frames of 1/60 s are the 10 s limit; the state is tested before each step, so a table
    // already at rest costs no frame.
    for (int i = 0; i < 600; ++i) {
        if (!ctrl()->state().gameInit && !ctrl()->Dealing() && !ctrl()->state().autoPlaying) return true;
        Frames(1);
    }
    return false;
}

void GameFlowFixture::Lay(const std::map<int, std::string>& piles) {
    fhtest::LayTable(*ctrl(), piles);
    Frames(1);
}

std::string GameFlowFixture::Pile(int index) const {
    std::string out;
    for (const CardBase* c : Slot(index)->cardStack) {
        if (!out.empty()) out += ' ';
        out += fhtest::CardName(c->ToCardData());
    }
    return out;
}

CardBase* GameFlowFixture::Card(const std::string& name) const {
    const CardData d = fhtest::ParseCard(name);
    for (CardBase* c : ctrl()->state().deck)
        if (static_cast<int>(c->suit) == d.suit && c->rank == d.rank) return c;
    ADD_FAILURE() << "no card " << name;
    return nullptr;
}

CardSlot* GameFlowFixture::Slot(int index) const { return MoveRule::Instance()->allCardSlot[index]; }

void GameFlowFixture::Touch() {
    auto& events = app().Service<engine::EventSystem>();
    // Press and release fall in separate frames, so each is handled on its own.
    events.PushPointerDown(360, 900);
    Frames(1);
    events.PushPointerUp(360, 900);
    Frames(1);
}

void GameFlowFixture::Press(const std::string& buttonPath) {
    engine::GameObject* o = ctrl()->gameObject()->FindChild(buttonPath);
    ASSERT_NE(o, nullptr) << buttonPath;
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << buttonPath;
    button->Press();
}

void GameFlowFixture::SetCardMode(int mode) { GameSetting::Instance()->cardMode = mode; }

std::string GameFlowFixture::Stored(const std::string& key) const {
    return engine::PlayerPrefs::Instance().GetString(key);
}

}  // namespace VantorGame::test
