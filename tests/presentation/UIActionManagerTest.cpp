// The action queue: steps in order, each waiting for the one before, and the buttons and views that fill it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/render/Text.h"
#include "engine/ui/PointerEventData.h"
#include "presentation/UIActionManager.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIDialog.h"
#include "presentation/UIStatusController.h"

namespace VantorGame {
namespace {

using T = UIAction::ActionType;
using S = UIDialog::ReadyState;

// Notes "open Name" when its opening ends and "close Name" when its closing ends.
class NotingDialog : public UIDialog {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void AfterShow() override { journal->push_back("open " + gameObject()->name()); }
    void AfterClose() override { journal->push_back("close " + gameObject()->name()); }
};

class UIActionManagerTest : public ::testing::Test {
protected:
    // A dialog whose "Open" and "Close" last 0.5 s, shown or hidden.
    NotingDialog* MakeDialog(const std::string& name, bool shown) {
        auto* object = engine::GameObject::CreateRect(name);
        object->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromJson(
            nlohmann::json::parse(R"({"clips": [{"name": "Open", "length": 0.5}, {"name": "Close", "length": 0.5},
                                                {"name": "Shake", "length": 0.3}]})")));
        auto* dialog = object->AddComponent<NotingDialog>();
        dialog->journal = &journal;
        object->SetActive(shown);
        return dialog;
    }
    int FramesUntil(const std::function<bool()>& done, int limit = 60) {
        for (int i = 1; i <= limit; ++i) {
            app.Frame(0.1f);
            if (done()) return i;
        }
        return -1;
    }
    bool Idle() const { return !queue->IsQueueRunning(); }

    engine::Application app;
    UIActionManager* queue = UIActionManager::Instance();
    std::vector<std::string> journal;
};

TEST_F(UIActionManagerTest, StepsPlayInOrderEachAfterTheOneBeforeHasEnded) {
    NotingDialog* a = MakeDialog("A", true);
    NotingDialog* b = MakeDialog("B", false);
    int completed = 0;
    queue->AppendQueue(a, T::DIALOG_CLOSE, true).AppendQueue(b, T::DIALOG_OPEN, true).OnQueueComplete([&] {
        ++completed;
    });
    queue->RunQueue();
    queue->RunQueue();  // already running: nothing more
    EXPECT_EQ(a->state(), S::CLOSE_ANIM_PLAYING);
    EXPECT_FALSE(b->GetDialogActiveSelf());

    // B starts opening only once A has closed and is at rest: the queue sees that at its next check.
    EXPECT_EQ(FramesUntil([&] { return a->state() == S::IDLE; }), 5);
    EXPECT_FALSE(a->GetDialogActiveSelf());
    EXPECT_FALSE(b->GetDialogActiveSelf());
    app.Frame(0.1f);
    EXPECT_EQ(b->state(), S::OPEN_ANIM_PLAYING);
    EXPECT_GE(FramesUntil([&] { return Idle(); }), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"close A", "open B"}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(queue->queue().empty());

    // Appended while the queue runs: played in turn.
    a->Show(false);
    journal.clear();
    queue->AppendQueue(b, T::DIALOG_CLOSE, false).RunQueue();
    queue->AppendQueue(a, T::DIALOG_CLOSE, false);
    EXPECT_EQ(FramesUntil([&] { return Idle(); }), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"close B", "close A"}));
}

TEST_F(UIActionManagerTest, WaitsAnimatorsAndStatusStepsEndWhenTheirConditionHolds) {
    NotingDialog* holder = MakeDialog("Holder", true);
    auto* view = engine::GameObject::CreateRect("View")->AddComponent<UIStatusController>();
    view->statusConfigs.resize(3);

    // A wait of 0.5 s ends at the first check with 0.5 s gone since it started.
    queue->AppendQueue(T::WAIT_FOR_SECONDS, 0.5f).RunQueue();
    EXPECT_EQ(queue->queue().front().action->arg, "0.5");
    EXPECT_EQ(FramesUntil([&] { return Idle(); }), 5);

    // Only the seconds form with WAIT_FOR_SECONDS appends anything.
    queue->AppendQueue(T::DIALOG_OPEN, 1.0f).AppendQueue(T::ANIMATOR_PLAY, 1.0f);
    EXPECT_TRUE(queue->queue().empty());

    queue->AppendQueue(holder->anim(), T::ANIMATOR_PLAY, "Shake").AppendQueue(view, T::STATUS_CHANGE, 2).RunQueue();
    EXPECT_EQ(holder->anim()->GetCurrentStateInfo(0).name, "Shake");
    EXPECT_EQ(FramesUntil([&] { return view->currentStatus() == 2; }), 3);  // after the 0.3 s clip
    EXPECT_EQ(FramesUntil([&] { return Idle(); }), 1);

    // Steps without a target count as done at once.
    queue->AppendQueue(static_cast<UIDialog*>(nullptr), T::DIALOG_OPEN, true)
        .AppendQueue(static_cast<engine::Animator*>(nullptr), T::ANIMATOR_STOP, "")
        .RunQueue();
    EXPECT_EQ(FramesUntil([&] { return Idle(); }), 2);
}

TEST_F(UIActionManagerTest, TheCompletionCallbackRunsOnceAndMayStartTheQueueAgain) {
    NotingDialog* tip = MakeDialog("Tip", false);
    int calls = 0;
    queue->OnQueueComplete([&] { ++calls; }).RunQueue();  // empty: at once
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Idle());
    queue->RunQueue();
    EXPECT_EQ(calls, 1);  // the callback is forgotten

    // Filled again from its own completion callback, the queue plays the new step.
    queue->AppendQueue(T::WAIT_FOR_SECONDS, 0.1f).OnQueueComplete([&] {
        ++calls;
        queue->AppendQueue(tip, T::DIALOG_OPEN, false).RunQueue();
    });
    queue->RunQueue();
    EXPECT_GE(FramesUntil([&] { return tip->GetDialogActiveSelf(); }), 1);
    EXPECT_EQ(calls, 2);
    EXPECT_GE(FramesUntil([&] { return Idle(); }), 1);
}

TEST_F(UIActionManagerTest, RemovingAndResettingNeverLeaveTheQueueStuck) {
    NotingDialog* late = MakeDialog("Late", false);
    auto waiting = std::make_shared<UIAction>();
    waiting->SetActionObject(T::WAIT_FOR_SECONDS, 100.0f);
    auto never = std::make_shared<UIAction>();
    never->SetActionObject(late, T::DIALOG_OPEN);
    queue->RemoveQueue(never);  // not queued: nothing happens

    queue->AppendQueue(waiting, true).AppendQueue(never, false).AppendQueue(late, T::DIALOG_CLOSE, false);
    queue->RemoveQueue(never);
    queue->RunQueue();
    app.Frame(0.1f);
    // Taking out the step that plays ends it; the rest goes on.
    queue->RemoveQueue(waiting);
    EXPECT_EQ(FramesUntil([&] { return Idle(); }), 2);
    EXPECT_FALSE(late->GetDialogActiveSelf());
    EXPECT_TRUE(journal.empty());  // the removed open never ran; closing a hidden dialog does nothing

    queue->AppendQueue(T::WAIT_FOR_SECONDS, 100.0f).OnQueueComplete([] { FAIL() << "reset forgets the callback"; });
    queue->RunQueue();
    queue->ResetQueue();
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(queue->currentQueueItem().has_value());
    app.Frame(0.1f);
}

TEST_F(UIActionManagerTest, AnActiveButtonQueuesItsDialogsAfterItsListeners) {
    NotingDialog* options = MakeDialog("Options", true);
    NotingDialog* loading = MakeDialog("Loading", false);
    NotingDialog* theme = MakeDialog("Theme", false);
    auto* button = engine::GameObject::CreateRect("Button")->AddComponent<UIActiveButton>();
    int clicks = 0;
    button->onClick().AddListener([&] {
        ++clicks;
        EXPECT_TRUE(queue->queue().empty());
    });
    engine::PointerEventData tap;

    // Nothing to open or close: only the listeners.
    button->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Idle());

    button->from = {engine::Ref<UIDialog>(options)};
    button->loading.reset(loading);
    button->to = {engine::Ref<UIDialog>(theme)};
    button->interactable = false;
    button->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    button->OnPointerClick(tap);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(queue->queue().size(), 4u);
    EXPECT_GE(FramesUntil([&] { return Idle(); }), 20);
    EXPECT_EQ(journal, (std::vector<std::string>{"close Options", "open Loading", "close Loading", "open Theme"}));

    // An inactive button does nothing, not even its listeners.
    button->gameObject()->SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIActionManagerTest, AStatusViewShowsItsStateAndQueuesThatStatesDialogs) {
    NotingDialog* target = MakeDialog("Target", false);
    auto* view = engine::GameObject::CreateRect("View")->AddComponent<UIStatusController>();
    auto* on = engine::GameObject::CreateRect("On", view->gameObject());
    auto* off = engine::GameObject::CreateRect("Off", view->gameObject());
    auto* index = engine::GameObject::CreateRect("Index", view->gameObject());
    index->AddComponent<engine::Text>();
    view->uiIndex.reset(index);
    view->statusConfigs.resize(2);
    view->statusConfigs[1].objShow = {engine::Ref<engine::GameObject>(on)};
    view->statusConfigs[1].objHide = {engine::Ref<engine::GameObject>(off)};
    view->statusConfigs[1].to.reset(target);
    on->SetActive(false);

    view->SetStatus(5);  // no such state
    EXPECT_EQ(view->currentStatus(), 0);
    view->SetStatus(1);
    EXPECT_EQ(view->currentStatus(), 1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    view->SetIndexText(7);
    EXPECT_EQ(index->GetComponent<engine::Text>()->text(), "7");

    engine::PointerEventData tap;
    view->interactable = false;
    view->OnPointerClick(tap);
    EXPECT_TRUE(Idle());
    view->interactable = true;
    view->OnPointerClick(tap);
    EXPECT_GE(FramesUntil([&] { return Idle(); }), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Target"}));
}

}  // namespace
}  // namespace VantorGame
