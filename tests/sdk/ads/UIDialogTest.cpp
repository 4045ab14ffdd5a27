// The kit's dialogs: the order of a show and a close, templates that fill their parent, the
// consent buttons and the exit window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/ads/SdkComponents.h"
#include "sdk/ads/UIGDPRConfirmDialog.h"
#include "sdk/ads/UIQuitWindow.h"
#include "tests/sdk/promo/KitFixture.h"

namespace VantorSDK {
namespace {

// Writes each hook into a list that the test shares with its callbacks, so one sequence shows how
// the two interleave. The list must be set before the first Show, because the hooks use the
// pointer unchecked.
class Recorded : public UIDialog {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void BeforeShow() override { log->push_back("BeforeShow"); }
    void AfterShow() override {
        // Visibility is read inside the hook, which shows that the dialog is already active when
        // AfterShow runs and already hidden when AfterClose runs.
        log->push_back(std::string("AfterShow ") + (GetDialogActiveSelf() ? "visible" : "hidden"));
    }
    void BeforeClose() override { log->push_back("BeforeClose"); }
    void AfterClose() override {
        log->push_back(std::string("AfterClose ") + (GetDialogActiveSelf() ? "visible" : "hidden"));
    }
};

class UIDialogTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The root and the component registrations are set up before a template is loaded, since
        // the dialogs are built from the assets and hold render, UI and kit components.
        engine::Resources::SetRoot(std::string(FH_SOURCE_DIR) + "/assets");
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        RegisterSdkComponents();
        canvas = engine::GameObject::CreateRect("Canvas");
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(UIDialogTest, ShowAndCloseRunTheirCallbacksAndHooksInOrder) {
    std::vector<std::string> log;
    auto* d = engine::GameObject::CreateRect("D", canvas)->AddComponent<Recorded>();
    d->log = &log;
    d->beforeShowCallback = [&] { log.push_back("beforeShowCallback"); };
    d->afterShowCallback = [&] { log.push_back("afterShowCallback"); };
    d->beforeCloseCallback = [&] { log.push_back("beforeCloseCallback"); };
    d->afterCloseCallback = [&] { log.push_back("afterCloseCallback"); };
    d->Show();
    d->Show();
    d->Close();
    const std::vector<std::string> show = {"beforeShowCallback", "BeforeShow", "AfterShow visible",
                                           "afterShowCallback"};
    // The callback of a before step runs ahead of its hook, and the callback of an after step runs
    // behind it. Each Show gives the full sequence, so two calls expect it twice.
    std::vector<std::string> expected = show;
    expected.insert(expected.end(), show.begin(), show.end());  // the state was IDLE again, so it shows again
    expected.insert(expected.end(), {"beforeCloseCallback", "BeforeClose", "AfterClose hidden", "afterCloseCallback"});
    EXPECT_EQ(log, expected);
}

TEST_F(UIDialogTest, TheConsentDialogFillsItsParentAndRecordsTheAnswer) {
    // An unknown template gives null, so a caller has to check the result before showing it.
    EXPECT_EQ(UIDialog::Create<UIGDPRConfirmDialog>(canvas, "NoSuchTemplate"), nullptr);
    auto* dialog = UIDialog::Create<UIGDPRConfirmDialog>(canvas, UIGDPRConfirmDialog::kTemplate);
    ASSERT_NE(dialog, nullptr);
    // A new dialog is hidden until Show is called.
    EXPECT_FALSE(dialog->GetDialogActiveSelf());
    auto* rect = static_cast<engine::RectTransform*>(dialog->gameObject()->transform());
    // An upper anchor of 1 with a size delta of 0 ties the right edge to the parent's, so the
    // dialog follows the size of the canvas.
    EXPECT_EQ(rect->anchorMax().x, 1);
    EXPECT_EQ(rect->sizeDelta().x, 0);
    dialog->Show();
    Run(0.1);
    // Being shown is enough to clear the first show mark; no button has been pressed yet.
    EXPECT_FALSE(DataGDPRConfirm::Instance()->GetGDPRFirstShow());
    ASSERT_NE(dialog->mDisagreeBtn, nullptr);
    dialog->mDisagreeBtn->Press();
    EXPECT_FALSE(DataGDPRConfirm::Instance()->GetGDPRAgreeState());
    // The answered mark tells a refusal apart from a question still open, as the agreement state
    // is false in both.
    EXPECT_TRUE(DataGDPRConfirm::Instance()->gdprConfirm.answered);
    Run(0.1);
    // The object is looked up after some frames have run, as closing does not have to destroy it
    // within the button press.
    EXPECT_EQ(canvas->FindChild(UIGDPRConfirmDialog::kTemplate), nullptr);  // destroyed after closing
}

// The stay button is tried first, while no quit has been requested. After the exit button the flag
// is up, and a check that staying leaves it alone would show nothing.
TEST_F(UIDialogTest, TheExitWindowLeavesThroughThePausePathAndStayOnlyCloses) {
    auto* stay = UIDialog::Create<UIQuitWindow>(canvas, UIQuitWindow::kTemplate);
    ASSERT_NE(stay, nullptr);
    stay->Show();
    Run(0.1);
    stay->gameObject()->FindChild("Panel/mCancelBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(app_->quitRequested());
    // A second window is created from the same template, because the first one has been closed by
    // its button.
    auto* leave = UIDialog::Create<UIQuitWindow>(canvas, UIQuitWindow::kTemplate);
    leave->Show();
    Run(0.1);
    leave->gameObject()->FindChild("Panel/mExitBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(app_->quitRequested());
}

}  // namespace
}  // namespace VantorSDK
