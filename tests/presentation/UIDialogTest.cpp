// Dialogs: the show and close sequence with and without animation, the back key, and dialogs that go away mid-way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/WindowEvent.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/EventSystem.h"
#include "presentation/PresentationComponents.h"
#include "presentation/UIActionManager.h"
#include "presentation/UIDialog.h"
#include "presentation/UIGame.h"
#include "tests/support/TempFolder.h"

namespace VantorGame {
namespace {

using S = UIDialog::ReadyState;

// Records its hooks and callbacks, in order.
class ProbeDialog : public UIDialog {
public:
    std::vector<std::string>* journal = nullptr;
    void Watch(std::vector<std::string>& into) {
        journal = &into;
        SetBeforeShowCallback([this] { Note("beforeShowCallback"); });
        SetAfterShowCallback([this] { Note("afterShowCallback"); });
        SetBeforeCloseCallback([this] { Note("beforeCloseCallback"); });
        SetAfterCloseCallback(
            [this] { Note(gameObject()->activeSelf() ? "afterCloseCallback(active)" : "afterCloseCallback"); });
    }

protected:
    void BeforeShow() override { Note("BeforeShow"); }
    void AfterShow() override { Note("AfterShow"); }
    void BeforeClose() override { Note("BeforeClose"); }
    void AfterClose() override { Note(gameObject()->activeSelf() ? "AfterClose(active)" : "AfterClose"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(what);
    }
};

class UIDialogTest : public ::testing::Test {
protected:
    // A hidden dialog; with an animator whose "Open" and "Close" last 0.5 s.
    ProbeDialog* MakeDialog(const std::string& name, bool animated) {
        auto* object = engine::GameObject::CreateRect(name);
        if (animated) {
            auto* animator = object->AddComponent<engine::Animator>();
            animator->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(R"({"clips": [
                {"name": "Open", "length": 0.5, "curves": [{"property": "scale", "keys": [[0, 0.5], [0.5, 1]]}]},
                {"name": "Close", "length": 0.5, "curves": [{"property": "scale", "keys": [[0, 1], [0.5, 0.5]]}]}]})")));
        }
        auto* dialog = object->AddComponent<ProbeDialog>();
        object->SetActive(false);
        return dialog;
    }
    // Frames of 0.1 s until the predicate holds; how many ran, or -1.
    int FramesUntil(const std::function<bool()>& done, int limit = 50) {
        for (int i = 1; i <= limit; ++i) {
            app.Frame(0.1f);
            if (done()) return i;
        }
        return -1;
    }
    void BackKey() {
        app.Service<engine::EventSystem>().PushKey(engine::Key::Escape);
        app.Frame(0.1f);
    }

    engine::Application app;
};

// Without an animation the whole sequence runs inside Show or Close, callbacks around the hooks,
// and the object is hidden before the after-close calls.
TEST_F(UIDialogTest, UnanimatedShowAndCloseRunTheirWholeSequenceAtOnce) {
    const std::vector<std::string> shown = {"beforeShowCallback", "BeforeShow", "AfterShow", "afterShowCallback"};
    const std::vector<std::string> closed = {"beforeCloseCallback", "BeforeClose", "AfterClose", "afterCloseCallback"};
    struct Case {
        const char* name;
        bool animator;
        bool playAnim;
    } cases[] = {{"no animator, playAnim", false, true}, {"animator, no playAnim", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        ProbeDialog* dialog = MakeDialog("Dialog", c.animator);
        dialog->Watch(journal);

        dialog->Show(c.playAnim);
        EXPECT_EQ(journal, shown);
        EXPECT_EQ(dialog->state(), S::IDLE);
        EXPECT_TRUE(dialog->GetDialogActiveSelf());

        journal.clear();
        dialog->Close(c.playAnim);
        EXPECT_EQ(journal, closed);
        EXPECT_EQ(dialog->state(), S::IDLE);
        EXPECT_FALSE(dialog->GetDialogActiveSelf());

        // Shown again, it runs its opening sequence again; closing a hidden one does nothing.
        journal.clear();
        dialog->Show(false);
        dialog->Close(false);
        dialog->Close(false);
        EXPECT_EQ(journal.size(), 8u);
    }
}

TEST_F(UIDialogTest, AnimatedShowAndCloseWaitForTheirAnimationToPlayOnceThrough) {
    std::vector<std::string> journal;
    ProbeDialog* dialog = MakeDialog("Options", true);
    dialog->Watch(journal);

    dialog->Show(true);
    EXPECT_EQ(dialog->state(), S::OPEN_ANIM_PLAYING);
    EXPECT_TRUE(dialog->anim()->enabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShowCallback", "BeforeShow"}));
    EXPECT_EQ(FramesUntil([&] { return dialog->state() == S::IDLE; }), 5);  // 0.5 s of "Open"
    EXPECT_EQ(journal.back(), "afterShowCallback");

    journal.clear();
    dialog->Close(true);
    EXPECT_EQ(dialog->state(), S::CLOSE_ANIM_PLAYING);
    app.Frame(0.1f);
    EXPECT_TRUE(dialog->GetDialogActiveSelf());  // still visible while "Close" plays
    EXPECT_EQ(FramesUntil([&] { return dialog->state() == S::IDLE; }), 4);
    EXPECT_FALSE(dialog->GetDialogActiveSelf());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"beforeCloseCallback", "BeforeClose", "AfterClose", "afterCloseCallback"}));
}

// An animator without the "Open" state does not hold the dialog up.
TEST_F(UIDialogTest, AnAnimatorWithoutTheStateLetsTheSequenceGoOnNextFrame) {
    auto* object = engine::GameObject::CreateRect("Plain");
    object->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"clips": [{"name": "Idle", "length": 1}], "default": "Idle"})")));
    auto* dialog = object->AddComponent<UIGame>();
    dialog->Show(true);
    EXPECT_EQ(FramesUntil([&] { return dialog->state() == S::IDLE; }), 1);
}

TEST_F(UIDialogTest, ADialogOpensWhileAnotherClosesAndAClosingDialogCanBeShownAgain) {
    std::vector<std::string> a, b;
    ProbeDialog* first = MakeDialog("First", true);
    ProbeDialog* second = MakeDialog("Second", true);
    first->Watch(a);
    second->Watch(b);
    first->Show(false);
    first->Close(true);
    app.Frame(0.1f);
    second->Show(true);
    // Each goes through its own animation: the first ends closed, the second open a frame later.
    EXPECT_EQ(FramesUntil([&] { return first->state() == S::IDLE; }), 4);
    EXPECT_EQ(second->state(), S::OPEN_ANIM_PLAYING);
    EXPECT_EQ(FramesUntil([&] { return second->state() == S::IDLE; }), 1);
    EXPECT_FALSE(first->GetDialogActiveSelf());
    EXPECT_TRUE(second->GetDialogActiveSelf());

    // Shown again halfway through its closing animation, a dialog opens and stays shown.
    a.clear();
    second->Close(true);
    app.Frame(0.1f);
    app.Frame(0.1f);
    second->Show(true);
    EXPECT_EQ(FramesUntil([&] { return second->state() == S::IDLE; }), 5);
    for (int i = 0; i < 10; ++i) app.Frame(0.1f);
    EXPECT_TRUE(second->GetDialogActiveSelf());
    EXPECT_EQ(b.back(), "afterShowCallback");
}

// A hook that closes its own dialog takes over: the opening does not go on over the closed dialog.
TEST_F(UIDialogTest, AHookThatClosesItsOwnDialogEndsTheOpening) {
    std::vector<std::string> journal;
    ProbeDialog* dialog = MakeDialog("Tip", false);
    dialog->Watch(journal);
    dialog->SetBeforeShowCallback([&] { dialog->Close(false); });
    dialog->Show(false);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"beforeCloseCallback", "BeforeClose", "AfterClose", "afterCloseCallback"}));
    EXPECT_FALSE(dialog->GetDialogActiveSelf());
    EXPECT_EQ(dialog->state(), S::IDLE);
}

TEST_F(UIDialogTest, TheBackKeyClosesTheDialogShownLastThenGoesToTheGame) {
    int gameHeard = 0;
    app.Service<engine::EventSystem>().AddBackKeyListener([&] { return ++gameHeard, true; });
    ProbeDialog* lower = MakeDialog("Lower", true);
    ProbeDialog* upper = MakeDialog("Upper", true);
    ProbeDialog* deaf = MakeDialog("Deaf", false);
    lower->closeOnBackKey = upper->closeOnBackKey = true;
    upper->Show(false);
    lower->Show(false);
    upper->Show(false);  // shown again: it is the top one again
    deaf->Show(false);   // takes no back key, so it lets it through

    BackKey();
    EXPECT_EQ(upper->state(), S::CLOSE_ANIM_PLAYING);
    EXPECT_TRUE(lower->GetDialogActiveSelf());
    // A dialog on its way out is not asked again.
    BackKey();
    EXPECT_EQ(lower->state(), S::CLOSE_ANIM_PLAYING);
    EXPECT_EQ(gameHeard, 0);
    BackKey();
    EXPECT_EQ(gameHeard, 1);
    FramesUntil([&] { return !lower->GetDialogActiveSelf() && !upper->GetDialogActiveSelf(); });
    EXPECT_TRUE(deaf->GetDialogActiveSelf());
}

// A dialog destroyed while it animates gets no further calls, gives up the back key, and a queue
// waiting on it moves on.
TEST_F(UIDialogTest, ADialogDestroyedWhileAnimatingReleasesEverythingWaitingOnIt) {
    int gameHeard = 0;
    app.Service<engine::EventSystem>().AddBackKeyListener([&] { return ++gameHeard, true; });
    std::vector<std::string> journal;
    ProbeDialog* doomed = MakeDialog("Doomed", true);
    ProbeDialog* next = MakeDialog("Next", false);
    doomed->Watch(journal);
    doomed->closeOnBackKey = true;
    auto* queue = UIActionManager::Instance();
    queue->AppendQueue(doomed, UIAction::ActionType::DIALOG_OPEN, true)
        .AppendQueue(next, UIAction::ActionType::DIALOG_OPEN, false)
        .RunQueue();
    app.Frame(0.1f);
    EXPECT_EQ(doomed->state(), S::OPEN_ANIM_PLAYING);
    engine::GameObject::Destroy(doomed->gameObject());
    EXPECT_GE(FramesUntil([&] { return next->GetDialogActiveSelf(); }, 5), 1);
    EXPECT_EQ(FramesUntil([&] { return !queue->IsQueueRunning(); }, 5), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShowCallback", "BeforeShow"}));
    BackKey();
    EXPECT_EQ(gameHeard, 1);
}

TEST_F(UIDialogTest, CreateMakesTheNamedTemplateUnderItsParent) {
    const auto saved = engine::Resources::Root();
    const fhtest::TempFolder folder("dialog-create");
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "Prefabs");
    std::ofstream(dir / "Prefabs" / "UIGame.json") << R"({"name": "UIGame", "anchoredPosition": [40, 50],
        "scale": [2, 2, 1], "size": [300, 200], "components": [{"component": "UIGame", "closeOnBackKey": true}]})";
    std::ofstream(dir / "Prefabs" / "Bare.json") << R"({"name": "Bare"})";
    engine::Resources::SetRoot(dir);
    engine::ScreenTemplate::ClearCache();
    RegisterPresentationComponents();

    auto* parent = engine::GameObject::CreateRect("Canvas");
    auto* made = UIDialog::Create<UIGame>(parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->parent(), parent);
    EXPECT_TRUE(made->closeOnBackKey);
    EXPECT_EQ(made->transform()->localPosition(), engine::Vector3());
    EXPECT_EQ(made->transform()->localScale(), engine::Vector3::One());
    EXPECT_EQ(UIDialog::Create<UIGame>(parent, "Bare"), nullptr);     // no dialog on it
    EXPECT_EQ(UIDialog::Create<UIGame>(parent, "Missing"), nullptr);  // no template

    engine::Resources::SetRoot(saved);
    engine::ScreenTemplate::ClearCache();
}

}  // namespace
}  // namespace VantorGame
