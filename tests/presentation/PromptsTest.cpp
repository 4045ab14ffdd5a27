// The prompts on their shipped templates: the alert's action, the star rating, the rate-later stages,
// the quit prompt; and the background load that replaces the loading screen.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/LogCapture.h"
#include "../support/SavedDataRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/render/WindowEvent.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "presentation/SceneLoadOperation.h"
#include "presentation/UIAlert.h"
#include "presentation/UILoadingScene.h"
#include "presentation/UIRateBox.h"
#include "presentation/UIRateTipBox.h"
#include "presentation/UITipQuit.h"
#include "sdk/ads/RateController.h"
#include "sdk/bus/BusListener.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "tests/support/SourceTemplates.h"
#include "tests/support/TempFolder.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;
using S = UIDialog::ReadyState;

// Runs each prompt on its template through a full open and close, and then the load that swaps one
// screen for the next. Shown creates a dialog under the canvas and plays its opening, the test
// presses a button or calls a handler, and ClosedAfterAnimation plays the closing. Results are
// read from the rate controller, GameSetting and the counters that Heard attaches to the bus. The
// scene tests drive SceneLoadOperation by hand or through UILoadingScene, and since a background
// worker is involved there, they wait in real time as well as in frames.
class PromptsTest : public fhtest::SavedDataRun {
protected:
    // The base set-up comes first because the application the canvas needs is not a member here;
    // App() fetches the current instance.
    void SetUp() override {
        SavedDataRun::SetUp();
        templates_.emplace();
        canvas_ = engine::GameObject::CreateRect("Canvas");
    }
    void TearDown() override {
        SavedDataRun::TearDown();
        templates_.reset();
    }

    static engine::Application& App() { return *engine::Application::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) App().Frame(1.0f / 60);
    }
    // Shows the dialog and lets its open animation end.
    template <class T>
    T* Shown() {
        T* dialog = UIDialog::Create<T>(canvas_);
        // ASSERT_NE works only in functions that return void, so the helper records the failure
        // and returns null, and callers assert on the result.
        EXPECT_NE(dialog, nullptr) << "the template of the prompt";
        if (!dialog) return nullptr;
        dialog->Show(true);
        Frames(30);
        EXPECT_EQ(dialog->state(), S::IDLE);
        EXPECT_TRUE(dialog->GetDialogActiveSelf());
        return dialog;
    }
    // Whether the dialog has closed (its close animation played out).
    bool ClosedAfterAnimation(UIDialog* dialog) {
        Frames(30);
        return !dialog->GetDialogActiveSelf() && dialog->state() == S::IDLE;
    }
    // Counts the broadcasts of an event from now on.
    std::shared_ptr<int> Heard(const char* event) {
        // The count is shared because the listener belongs to the canvas and can outlive the
        // variable in the test body.
        auto count = std::make_shared<int>(0);
        Messenger::AddListener(event, BusListener<>(canvas_, [count] { ++*count; }));
        return count;
    }

    std::optional<fhtest::SourceTemplates> templates_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(PromptsTest, TheAlertRunsItsActionOncePerInitAndNeverOnClose) {
    auto* alert = Shown<UIAlert>();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->title.get(), nullptr);
    int ran = 0;

    alert->Init("No such key in the table", [&] { ++ran; });
    EXPECT_EQ(alert->title->text(), "No such key in the table") << "the text itself when the table has none";
    alert->OnClose();
    EXPECT_TRUE(ClosedAfterAnimation(alert));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(alert->confirmCallback()) << "closing keeps the action";

    // Shown again without a second Init, so the action that runs must be the one kept through the
    // close.
    alert->Show(true);
    Frames(30);
    alert->btnConfirm->Press();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(alert->confirmCallback());
    alert->OnConfirmClick();  // a second tap while it closes
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ClosedAfterAnimation(alert));
}

TEST_F(PromptsTest, AStarRatesClosesTheBoxAndFinishesThePromptWhateverTheCount) {
    for (int star = 1; star <= 5; ++star) {
        SCOPED_TRACE(star);
        auto* rate = VantorSDK::RateController::Instance();
        // The controller is a singleton, so the rating of the previous round has to be undone or
        // the check below would pass by itself.
        rate->SetIsRated(false);
        auto finished = Heard("ShowFinishRateMessage");
        auto* box = Shown<UIRateBox>();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->uiStarBGList.size(), 5u);
        ASSERT_EQ(box->uiStarList.size(), 5u);
        for (const auto& full : box->uiStarList) EXPECT_FALSE(full->activeSelf()) << "no star is filled on show";

        // Stars count from 1 and the list from 0, so star 3 is index 2 and fills indices 0, 1 and
        // 2. Switching the toggle on is what reaches the box's handler.
        box->uiStarBGList[static_cast<size_t>(star - 1)]->SetIsOn(true);
        EXPECT_TRUE(rate->rated()) << "a low rating reaches the controller too";
        EXPECT_EQ(*finished, 1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(box->uiStarList[static_cast<size_t>(i)]->activeSelf(), i < star);
        box->OnStarClick(true, 5);  // a second star while it closes
        EXPECT_EQ(*finished, 1);
        EXPECT_TRUE(ClosedAfterAnimation(box));
        engine::GameObject::Destroy(box->gameObject());
        Frames(1);
    }
}

TEST_F(PromptsTest, ClosingTheRateBoxMarksThePlayerAsRatedAndATurnedOffStarIsIgnored) {
    auto* rate = VantorSDK::RateController::Instance();
    auto finished = Heard("ShowFinishRateMessage");
    auto* box = Shown<UIRateBox>();
    ASSERT_NE(box, nullptr);
    // A toggle also reports being turned off; with false the box must neither rate nor close.
    box->OnStarClick(false, 4);
    EXPECT_FALSE(rate->rated());
    EXPECT_TRUE(box->GetDialogActiveSelf());
    ASSERT_NE(box->uiCloseBtn.get(), nullptr);
    box->uiCloseBtn->Press();
    EXPECT_TRUE(rate->rated());
    // Closing counts as rated but is not a finished rating, so the message is not sent.
    EXPECT_EQ(*finished, 0);
    EXPECT_TRUE(ClosedAfterAnimation(box));
}

TEST_F(PromptsTest, LaterMovesTheRateNoticeOnlyAfterAWinAndThroughItsOwnStages) {
    struct Case {
        UIRateTipBox::RateType type;
        int before, after;
    };
    using T = UIRateTipBox::RateType;
    // Later moves 2 to 7 and 7 to 10 after a win. The other values tried here stay put: 0, 1 and
    // 10, and also 2 when the type is unlock.
    const Case cases[] = {{T::game_win, 1, 1},   {T::game_win, 2, 7}, {T::game_win, 7, 10},
                          {T::game_win, 10, 10}, {T::game_win, 0, 0}, {T::unlock, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", rateNotice " << c.before);
        GameSetting::Instance()->rateNotice = c.before;
        auto* box = Shown<UIRateTipBox>();
        ASSERT_NE(box, nullptr);
        box->SetType(c.type);
        box->uiLaterBtn->Press();
        EXPECT_EQ(GameSetting::Instance()->rateNotice, c.after);
        EXPECT_TRUE(ClosedAfterAnimation(box));
        engine::GameObject::Destroy(box->gameObject());
        Frames(1);
    }
}

TEST_F(PromptsTest, RateNowTurnsTheNoticeOffAndFinishesThePrompt) {
    GameSetting::Instance()->rateNotice = 7;
    auto finished = Heard("ShowFinishRateMessage");
    auto* box = Shown<UIRateTipBox>();
    ASSERT_NE(box, nullptr);
    box->uiRateBtn->Press();
    EXPECT_EQ(GameSetting::Instance()->rateNotice, 0);
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(ClosedAfterAnimation(box));
}

TEST_F(PromptsTest, TheQuitPromptIsMadeOnceTakesTheBackKeyAndQuittingTellsTheGameFirst) {
    auto quit = Heard("quit_game");
    UITipQuit* prompt = UITipQuit::Prompt(canvas_);
    ASSERT_NE(prompt, nullptr);
    Frames(30);
    EXPECT_TRUE(prompt->GetDialogActiveSelf());

    App().Service<engine::EventSystem>().PushKey(engine::Key::Back);
    EXPECT_TRUE(ClosedAfterAnimation(prompt)) << "the back key closes the prompt";
    // Prompt returns the closed instance, so the old pointer stays valid for the press below.
    EXPECT_EQ(UITipQuit::Prompt(canvas_), prompt) << "shown again, not made again";
    Frames(30);
    EXPECT_EQ(*quit, 0);
    EXPECT_FALSE(App().quitRequested());

    prompt->btnQuit->Press();
    EXPECT_EQ(*quit, 1);
    EXPECT_TRUE(App().quitRequested());
}

// A small screen in place of the main one, in a resource folder of its own.
class SceneLoadTest : public PromptsTest {
protected:
    void SetUp() override {
        PromptsTest::SetUp();
        fs::create_directories(res_ / "Prefabs");
        std::ofstream(res_ / "Prefabs" / "Next.json") << R"({"name": "Next"})";
        std::ofstream(res_ / "Prefabs" / "Broken.json") << R"({"name": )";
        // Set after the base set-up, so this folder is the one in force; clearing the cache keeps
        // a template read earlier from being served in place of the files here.
        engine::Resources::SetRoot(res_);
        engine::ScreenTemplate::ClearCache();
    }
    void TearDown() override { PromptsTest::TearDown(); }
    // Runs frames until the load is past the worker (at most about two seconds).
    void UntilReady(SceneLoadOperation& load) {
        for (int i = 0; i < 200 && load.progress() < SceneLoadOperation::kReadyProgress && !load.isDone(); ++i) {
            load.Update();
            // The file is read on a worker thread, which simulated frames do not speed up, so real
            // time has to pass: 200 rounds of 10 ms. A failed load leaves the loop through isDone.
            if (load.progress() < SceneLoadOperation::kReadyProgress)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    fhtest::TempFolder folder_{"scene-load"};
    // Members are initialised in order of declaration, so folder_ has to stay above this line.
    const fs::path res_ = folder_.path();
};

TEST_F(SceneLoadTest, TheNewScreenWaitsAtNinetyPercentUntilAllowedAndThenReplacesTheOldOne) {
    SceneLoadOperation load("Prefabs/Next");
    UntilReady(load);
    ASSERT_FLOAT_EQ(load.progress(), SceneLoadOperation::kReadyProgress);
    for (int i = 0; i < 5; ++i) {
        load.Update();
        Frames(1);
    }
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(App().activeScene().FindRoot("Next"), nullptr) << "held back until allowed";
    EXPECT_NE(App().activeScene().FindRoot("Canvas"), nullptr);

    load.allowSceneActivation = true;
    load.Update();
    EXPECT_TRUE(load.isDone());
    EXPECT_FALSE(load.failed());
    EXPECT_FLOAT_EQ(load.progress(), 1);
    // The swap is complete after a frame; from then on the old canvas, and so canvas_, must not be
    // used.
    Frames(1);
    EXPECT_NE(App().activeScene().FindRoot("Next"), nullptr);
    EXPECT_EQ(App().activeScene().FindRoot("Canvas"), nullptr) << "the old screen is gone";
}

TEST_F(SceneLoadTest, AScreenThatCannotBeReadEndsTheLoadAndLeavesTheOldScreen) {
    for (const char* path : {"Prefabs/Missing", "Prefabs/Broken"}) {
        SCOPED_TRACE(path);
        // Made before the load so that a message from the worker is caught however early it comes,
        // and destroyed after it.
        LogCapture log;
        SceneLoadOperation load(path);
        // Activation is allowed from the start, so only the failed read can keep the old screen in
        // place.
        load.allowSceneActivation = true;
        UntilReady(load);
        EXPECT_TRUE(load.failed());
        Frames(1);
        EXPECT_NE(App().activeScene().FindRoot("Canvas"), nullptr);
        EXPECT_TRUE(log.Has("cannot be read"));
    }
}

TEST_F(SceneLoadTest, TheLoadingScreenRunsAStepAFrameInOrderThenShowsTheNextScreen) {
    UILoadingScene::keepLogLevel = true;
    std::vector<std::string> ran;
    auto* screen = canvas_->AddComponent<UILoadingScene>();
    screen->mainScene = "Prefabs/Next";
    // The steps capture frame by reference and so note the frame they run in, which the loop below
    // counts: second@1 is the second step in the second frame.
    int frame = 0;
    for (const char* name : {"first", "second", "third"})
        screen->steps.push_back(
            {name, [&ran, &frame, name] { ran.push_back(std::string(name) + "@" + std::to_string(frame)); }});

    LogCapture log;
    float last = 0;
    for (frame = 0; frame < 300 && !App().activeScene().FindRoot("Next"); ++frame) {
        App().Frame(1.0f / 60);
        // The screen component lives on the canvas and goes with it, so its progress is read only
        // while the canvas is still there.
        if (App().activeScene().FindRoot("Canvas")) {
            EXPECT_GE(screen->progress(), last) << "the bar never goes back";
            last = screen->progress();
        }
        if (frame < 3) {
            EXPECT_EQ(ran.size(), static_cast<size_t>(frame + 1));
        }
        // The worker needs real time, so a pause in each frame gives it a chance to finish within
        // the 300 frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first@0", "second@1", "third@2"}));
    ASSERT_NE(App().activeScene().FindRoot("Next"), nullptr);
    EXPECT_EQ(App().activeScene().FindRoot("Canvas"), nullptr);
    EXPECT_TRUE(log.Has(UILoadingScene::kCompleteLine));
}

}  // namespace
}  // namespace VantorGame
