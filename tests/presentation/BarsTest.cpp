// The tool bars and the new-game menu from their templates: seats and side bars per layout and hand, the deal label, the menu's buttons and the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/WindowEvent.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "presentation/UIGame.h"
#include "presentation/UIGameTipBox.h"
#include "presentation/UITop.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

// The main screen's canvas with the two bars, the menu and stand-ins for the goals and theme
// screens, under a screen root whose layout the test sets.
class BarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        templates_.emplace();
        GameSetting::Instance()->leftHanded = 0;
        canvas = engine::GameObject::CreateRect("Canvas");
        // A landscape phone: the side bar's 720 units hold its seven buttons only a little smaller.
        static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({1280, 720});
        for (const char* name : {"UITop", "UIBottom", "UIGameTipBox"}) {
            engine::GameObject* made = engine::ScreenTemplate::Instantiate(std::string("Prefabs/") + name, canvas);
            ASSERT_NE(made, nullptr) << name;
        }
        // The log has been captured since the fixture was constructed, so a template complaint
        // from any of the three Instantiate calls shows up here.
        EXPECT_FALSE(log.Has("template")) << log.Text();
        for (const char* name : {"uIGoals", "uithemes"}) {
            engine::GameObject* screen = engine::GameObject::CreateRect(name, canvas);
            screen->AddComponent<UIGame>();
            screen->SetActive(false);
        }
        root = canvas->AddComponent<UIControl>();
        top = canvas->FindChild("uiTop")->GetComponent<UITop>();
        bottom = canvas->FindChild("uiBottom")->GetComponent<UIBottom>();
        menu = canvas->FindChild("uiGameTipBox")->GetComponent<UIGameTipBox>();
        menu->hooks.canRestart = [this] { return canRestart; };
        menu->hooks.restart = [this] { ++restarts; };
        menu->hooks.newWinningDeal = [this] { ++winningDeals; };
        menu->hooks.newRandomDeal = [this] { ++randomDeals; };
        menu->hooks.daily = [] {};
        bottom->hooks.isAutoPlaying = [this] { return autoPlaying; };
        bottom->hooks.openDaily = [this] { ++dailyOpened; };
        // The options are made on first use, as the main screen does.
        bottom->makers.option = [this]() -> UIDialog* {
            ++optionsMade;
            engine::GameObject* screen = engine::GameObject::CreateRect("uiOption", canvas);
            screen->SetActive(false);
            return screen->AddComponent<UIGame>();
        };
        menu->Init();
        bottom->Init();
        app.Frame(0.1f);
    }
    // GameSetting is a singleton, so a left hand set by one test would carry over to the next in
    // the same process.
    void TearDown() override {
        GameSetting::Instance()->leftHanded = 0;
        templates_.reset();
    }

    // The hand and the orientation are written before the broadcast, so anything that reacts to it
    // reads the new values. The closing frame lets the layout groups place and scale the buttons
    // before a test measures them. Layout 0 is portrait, 1 landscape.
    void Layout(int layout, bool leftHanded) {
        GameSetting::Instance()->leftHanded = leftHanded ? 1 : 0;
        root->SetCurrentOrientation(layout);
        Messenger::Broadcast<int>(MessageDefine::UI_LAYOUT_CHANGED, layout);
        top->SetLayout();
        app.Frame(0.1f);
    }
    // The container that the layout moves, of the button named as in the template.
    engine::GameObject* Container(const std::string& name) const {
        // The table holds the button fields themselves and the parent is read at each call, so the
        // container is found wherever the layout has moved it.
        const std::pair<const char*, const engine::Ref<engine::Button>*> buttons[] = {
            {"Goals", &bottom->uiGoalsBtn},   {"Theme", &bottom->uiThemeBtn}, {"Game", &bottom->uiGameBtn},
            {"Hint", &bottom->uiHintBtn},     {"Undo", &bottom->uiUndoBtn},   {"Daily", &bottom->uiRankBtn},
            {"Options", &bottom->uiOptionBtn}};
        for (const auto& [n, ref] : buttons)
            if (name == n && ref->get()) return ref->get()->gameObject()->parent();
        return nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(0.1f);
    }

    // Declared first so that it is built before the members below and destroyed after them.
    engine::Application app;
    LogCapture log;
    std::optional<fhtest::SourceTemplates> templates_;
    engine::GameObject* canvas = nullptr;
    UIControl* root = nullptr;
    UITop* top = nullptr;
    UIBottom* bottom = nullptr;
    UIGameTipBox* menu = nullptr;
    bool canRestart = true, autoPlaying = false;
    int restarts = 0, winningDeals = 0, randomDeals = 0, dailyOpened = 0, optionsMade = 0;
};

// Runs portrait and then landscape for each hand, so each layout is also entered from the other
// one and moved containers have to come back.
TEST_F(BarsTest, PortraitSeatsFollowTheHandAndLandscapeUsesTheSideBarOfTheHand) {
    const char* names[] = {"Goals", "Theme", "Game", "Hint", "Undo"};
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        Layout(0, left);
        // Six seats hold five buttons, and the left hand mirrors the right: seat s becomes 5 - s.
        // Game goes from 2 to 3, which leaves seat 3 empty for the right hand and seat 2 for the
        // left.
        const int seats[2][5] = {{0, 1, 2, 4, 5}, {5, 4, 3, 1, 0}};
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* container = Container(names[i]);
            EXPECT_EQ(container->parent()->name(), "Seat" + std::to_string(seats[left][i])) << names[i];
            EXPECT_TRUE(container->activeInHierarchy()) << names[i];
        }
        EXPECT_FALSE(bottom->buttonSeats[left ? 2 : 3]->activeSelf()) << "the empty seat shows";
        EXPECT_TRUE(bottom->uiBottomBar.get()->activeSelf());
        EXPECT_FALSE(bottom->uiSidebarLeft.get()->parent()->activeSelf());
        EXPECT_FALSE(bottom->uiSidebarRight.get()->parent()->activeSelf());
        // Options at the hand's end of the top bar, the calendar at the other.
        EXPECT_EQ(Container("Options")->parent()->name(), left ? "CornerLeftV" : "CornerRightV");
        EXPECT_EQ(Container("Daily")->parent()->name(), left ? "CornerRightV" : "CornerLeftV");
        EXPECT_TRUE(Container("Options")->activeInHierarchy());

        Layout(1, left);
        engine::GameObject* side = (left ? bottom->uiSidebarLeft : bottom->uiSidebarRight).get();
        engine::GameObject* other = (left ? bottom->uiSidebarRight : bottom->uiSidebarLeft).get();
        EXPECT_FALSE(bottom->uiBottomBar.get()->activeSelf());
        EXPECT_TRUE(side->activeInHierarchy());
        EXPECT_FALSE(other->parent()->activeSelf());
        const char* sideOrder[] = {"Goals", "Theme", "Game", "Hint", "Undo", "Daily", "Options"};
        ASSERT_EQ(side->childCount(), 7u);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(side->child(i), Container(sideOrder[i])) << sideOrder[i];
        // The seven buttons shrink alike so that they and their gaps fit the bar's height.
        const float scale = Container("Options")->transform()->localScale().x;
        EXPECT_GT(scale, 0.9f);
        EXPECT_LT(scale, 1.0f);
        float stack = 0;
        for (const char* name : sideOrder) {
            EXPECT_EQ(Container(name)->transform()->localScale().x, scale) << name;
            stack += static_cast<engine::RectTransform*>(Container(name)->transform())->rect().height * scale;
        }
        // Seven buttons have six gaps of 6 units, 36 in all, so the scaled heights may sum to 684
        // at most.
        EXPECT_LE(stack + 6 * 6, 720) << "the side bar's buttons run past its ends";
        // The top bar's column keeps the side bar's width free on the side bar's side.
        const engine::LayoutGroup::Padding p = top->layoutGroup.get()->padding();
        EXPECT_EQ(p.left, left ? UITop::kSideBarRoom : 0);
        EXPECT_EQ(p.right, left ? 0 : UITop::kSideBarRoom);
        // The score stays visible in landscape although uiTopBar is off, so it cannot be sitting
        // under that bar.
        EXPECT_TRUE(top->uiScore.get()->gameObject()->activeInHierarchy());
        EXPECT_FALSE(top->uiTopBar.get()->activeSelf());
    }
    // The last pass ended left-handed in landscape, with the room kept on the left, so this shows
    // that portrait clears it.
    Layout(0, false);
    EXPECT_EQ(top->layoutGroup.get()->padding().left, 0);
    EXPECT_EQ(top->layoutGroup.get()->padding().right, 0);
    EXPECT_TRUE(top->uiScore.get()->gameObject()->activeInHierarchy());
}

TEST_F(BarsTest, AButtonWhoseScreenIsMissingIsHiddenWithItsSeat) {
    engine::GameObject::Destroy(root->uIGoals);
    // The field is cleared as well, so the bar sees no goals screen at all when the layout runs
    // again.
    root->uIGoals = nullptr;
    Frames(1);
    Layout(0, false);
    EXPECT_FALSE(Container("Goals")->activeSelf());
    EXPECT_FALSE(bottom->buttonSeats[0]->activeSelf());
    EXPECT_TRUE(Container("Theme")->activeInHierarchy());
}

TEST_F(BarsTest, AScreenIsMadeWhenFirstOpenedAndTheBackKeyIsTakenWhileItShows) {
    Layout(0, false);
    EXPECT_EQ(optionsMade, 0) << "nothing is made before it is asked for";
    EXPECT_FALSE(bottom->OnEscapeKeyDown()) << "nothing open: the quit prompt may show";
    // Order matters: the press during auto-play comes while no options screen exists yet, so a
    // count of 0 shows that the maker was not even called.
    autoPlaying = true;
    bottom->uiOptionBtn->Press();
    EXPECT_EQ(optionsMade, 0) << "neither made nor opened while the game finishes itself";
    autoPlaying = false;
    for (int round = 0; round < 2; ++round) {
        bottom->uiOptionBtn->Press();
        EXPECT_EQ(optionsMade, 1) << "made on the first tap, then shown again";
        ASSERT_NE(bottom->uiOption.get(), nullptr);
        EXPECT_TRUE(bottom->uiOption->GetDialogActiveSelf());
        EXPECT_TRUE(bottom->OnEscapeKeyDown()) << "an open screen keeps the quit prompt away";
        // Close(false) takes effect at once; the check that follows runs no frame.
        bottom->uiOption->Close(false);
        EXPECT_FALSE(bottom->OnEscapeKeyDown());
    }
    bottom->uiRankBtn->Press();
    EXPECT_EQ(dailyOpened, 1);
}

TEST_F(BarsTest, TheLastDealsIdChoosesTheLabelAndTheLevelType) {
    struct Case {
        int id;
        int kind;  // -1: the label is left alone
    };
    // The ids on both sides of each border: 0 to 9999 is kind 0, 10000 to 19999 kind 2, and from
    // 20000 kind 1. The kind is also the index into texts, so 10000 shows Daily and 20417 Random.
    // For -1 neither the label nor the level type is touched.
    const Case cases[] = {{-1, -1}, {0, 0}, {9999, 0}, {10000, 2}, {19999, 2}, {20000, 1}, {20417, 1}};
    const char* texts[] = {"Winning", "Random", "Daily"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Hidden first, so a visible label can only come from the Init call below.
        bottom->Dealinfo.get()->SetActive(false);
        int levelType = -1;
        bottom->hooks.lastRoundId = [&] { return c.id; };
        bottom->hooks.setLevelType = [&](int t) { levelType = t; };
        bottom->Init();
        EXPECT_EQ(levelType, c.kind);
        EXPECT_EQ(bottom->Dealinfo.get()->activeSelf(), c.kind >= 0);
        for (int i = 0; i < 3 && c.kind >= 0; ++i)
            EXPECT_EQ(bottom->Dealinfo.get()->FindChild(texts[i])->activeSelf(), i == c.kind) << texts[i];
    }
}

TEST_F(BarsTest, TheGameButtonTogglesTheMenuButNotDuringAutoPlay) {
    bottom->OnGameClick();
    // Half a second, enough for the menu's animation to end before its state is read.
    Frames(5);
    EXPECT_TRUE(menu->GetDialogActiveSelf());
    autoPlaying = true;
    bottom->OnGameClick();
    Frames(5);
    EXPECT_TRUE(menu->GetDialogActiveSelf()) << "the game button acted during auto-play";
    autoPlaying = false;
    bottom->OnGameClick();
    Frames(5);
    EXPECT_FALSE(menu->GetDialogActiveSelf());
    // The block is tried from the closed state too: auto-play must keep the button from opening
    // the menu as well as from closing it.
    autoPlaying = true;
    bottom->OnGameClick();
    Frames(5);
    EXPECT_FALSE(menu->GetDialogActiveSelf());
}

TEST_F(BarsTest, TheBackKeyWithTheMenuOpenKeepsItOpenAndIsTaken) {
    EXPECT_FALSE(bottom->OnEscapeKeyDown());
    bottom->OnGameClick();
    Frames(5);
    EXPECT_TRUE(bottom->OnEscapeKeyDown());
    Frames(5);
    EXPECT_TRUE(menu->GetDialogActiveSelf());

    // The key itself: the menu takes it before the game's own handler, and stays.
    int gameHandler = 0;
    // Added after the menu opened, and still it must not be reached. It returns true on its first
    // call, so it would both count and take the key.
    app.Service<engine::EventSystem>().AddBackKeyListener([&] { return ++gameHandler > 0; });
    app.Service<engine::EventSystem>().PushKey(engine::Key::Escape);
    Frames(5);
    EXPECT_TRUE(menu->GetDialogActiveSelf());
    EXPECT_EQ(gameHandler, 0) << "the back key went on to the quit prompt";
}

TEST_F(BarsTest, RestartIsRefusedWhileNoGameCanBeRestarted) {
    for (bool can : {false, true}) {
        SCOPED_TRACE(can ? "a game in play" : "before the first deal or after a win");
        canRestart = can;
        restarts = 0;
        menu->Show(false);
        EXPECT_EQ(menu->uiRestartBtn.get()->interactable(), can);
        EXPECT_EQ(menu->uiReplayEnabled.get()->activeSelf(), can);
        EXPECT_EQ(menu->uiReplayDisabled.get()->activeSelf(), !can);
        // Called directly, past the button, so the refusal has to come from the handler itself and
        // not only from interactable being false.
        menu->OnRestartClick();
        EXPECT_EQ(restarts, can ? 1 : 0);
        Frames(5);
        EXPECT_FALSE(menu->GetDialogActiveSelf() && can) << "the menu stayed open after a restart";
    }
}

TEST_F(BarsTest, TheDealButtonsDealAndCloseTheMenu) {
    menu->Show(false);
    menu->uiNewGameBtn.get()->onClick().Invoke();
    Frames(5);
    EXPECT_EQ(winningDeals, 1);
    EXPECT_FALSE(menu->GetDialogActiveSelf());
    menu->Show(false);
    menu->uiRandomlevelBtn.get()->onClick().Invoke();
    Frames(5);
    EXPECT_EQ(randomDeals, 1);
    EXPECT_FALSE(menu->GetDialogActiveSelf());
}

TEST_F(BarsTest, TheMenuBoxKeepsItsPlaceAboveTheBottomEdgeInBothLayouts) {
    for (int layout : {0, 1}) {
        // Only the message is sent, without the rest of Layout, and the menu has not been shown:
        // the box must move on the broadcast alone.
        Messenger::Broadcast<int>(MessageDefine::UI_LAYOUT_CHANGED, layout);
        const auto* sheet = dynamic_cast<engine::RectTransform*>(menu->uiBox.get()->parent()->transform());
        ASSERT_NE(sheet, nullptr);
        // Sheet and box shift together: 640 with -500 in portrait, 360 with -360 in landscape.
        // Changing one number without the other moves the box on the screen.
        EXPECT_EQ(sheet->anchoredPosition().y, layout ? 360 : 640);
        EXPECT_EQ(menu->uiBox.get()->transform()->localPosition().y, layout ? -360 : -500);
    }
}

TEST_F(BarsTest, TheTopBarWritesTheFiguresAtTheFixedStep) {
    // The figures come from a replaceable reader, so no running game is needed. The time arrives
    // as finished text; score and moves are numbers that the bar turns into text.
    top->readFigures = [] { return UITop::Figures{125, 7, "01:05"}; };
    app.Frame(0.1f);
    EXPECT_EQ(top->uiScore.get()->text(), "125");
    EXPECT_EQ(top->uiMoves.get()->text(), "7");
    EXPECT_EQ(top->uiTime.get()->text(), "01:05");
}

TEST_F(BarsTest, ACollapseWhileTheBarIsInactiveMovesNothing) {
    bottom->DealinfoText(0);
    const float x = bottom->Dealinfo.get()->transform()->localPosition().x;
    bottom->gameObject()->SetActive(false);
    bottom->ToggleMenu(true);
    // Eight frames are 0.8 s, time for a slide to show itself if one had been started.
    Frames(8);
    EXPECT_EQ(bottom->Dealinfo.get()->transform()->localPosition().x, x);
}

}  // namespace
}  // namespace VantorGame
