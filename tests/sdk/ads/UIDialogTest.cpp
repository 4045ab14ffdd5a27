// The kit's dialogs: the order of a show and a close, templates that fill their parent, the
// consent buttons, the exit windows of the quit action, and the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/ads/SdkComponents.h"
#include "sdk/ads/SelfAdInterstitial.h"
#include "sdk/ads/SelfAdQuitDialog.h"
#include "sdk/ads/UIGDPRConfirmDialog.h"
#include "sdk/ads/UILoadingAds.h"
#include "sdk/ads/UIQuitWindow.h"
#include "sdk/ads/WatchDog.h"
#include "sdk/promo/SelfAd.h"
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

TEST_F(UIDialogTest, TheExitWindowLeavesThroughThePausePathAndStayOnlyCloses) {
    auto* stay = UIDialog::Create<UIQuitWindow>(canvas, UIQuitWindow::kTemplate);
    ASSERT_NE(stay, nullptr);
    stay->Show();
    Run(0.1);
    stay->gameObject()->FindChild("Panel/mCancelBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(app().quitRequested());
    auto* leave = UIDialog::Create<UIQuitWindow>(canvas, UIQuitWindow::kTemplate);
    leave->Show();
    Run(0.1);
    leave->gameObject()->FindChild("Panel/mExitBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(app().quitRequested());
}

// The quit action's world: a cleared watchdog, the core's canvas, and one promoted app whose
// picture is the given bytes.
class QuitActionTest : public UIDialogTest {
protected:
    void SetUp() override {
        UIDialogTest::SetUp();
        UseServices({{"appId", "c.d"}});
        WatchDog::Get().isInit = true;
        WatchDog::Get().isDog = false;
        AdSdk::Get().canvasGo.reset(canvas);
        AdSdk::Get().showSelfAd = true;
    }
    std::filesystem::path Promote(const std::string& pictureBytes) {
        const std::filesystem::path picture = dir() / "picture.png";
        std::ofstream(picture, std::ios::binary) << pictureBytes;
        SelfAdUnitData app;
        app.url = "market://details?id=com.other";
        app.priority = 1;
        app.id = "com.other";
        app.assetsPortrait.push_back({"promo.png", picture.string(), 1, true});
        SelfAd::Get().selfAdUnitList = {app};
        SelfAd::Get().inited = true;
        return picture;
    }
    static std::string Sample() {
        std::ifstream in(std::string(FH_SOURCE_DIR) + "/assets/SelfAd/pic/sample_app_1.png", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    engine::Button* ButtonAt(const char* path) {
        engine::GameObject* go = canvas->FindChild(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    std::string OpenedUrls() {
        return engine::DataFolder::Current().ReadText(engine::DesktopUrlOpener::kFile).value_or("");
    }
};

TEST_F(QuitActionTest, ThePromotedExitDialogOpensTheStoreOnATapAndLeavesByItsExitButton) {
    Promote(Sample());
    AdSdk::Get().ShowQuit();
    Run(0.1);
    ASSERT_TRUE(AdSdk::Get().IsShowingQuitDialog());
    EXPECT_EQ(canvas->FindChild(UIQuitWindow::kTemplate), nullptr);
    EXPECT_TRUE(canvas->FindChild("UIAdQuit/Panel/Content")->activeSelf());

    ButtonAt("UIAdQuit/Panel/Content/Picture")->Press();
    EXPECT_NE(
        OpenedUrls().find("market://details?id=com.other&referrer=utm_source%3Dc.d%26utm_campaign%3Dpromo.png%2Cquit"),
        std::string::npos);
    ButtonAt("UIAdQuit/Panel/mMoreBtn")->Press();
    Run(0.1);
    EXPECT_FALSE(AdSdk::Get().IsShowingQuitDialog());
    EXPECT_FALSE(app().quitRequested());

    AdSdk::Get().ShowQuit();
    Run(0.1);
    ButtonAt("UIAdQuit/Panel/mExitBtn")->Press();
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(QuitActionTest, WithoutAPictureThatShowsThePlainExitWindowStandsIn) {
    const std::filesystem::path broken = Promote(Sample().substr(0, 200));  // a PNG cut short: no decode
    AdSdk::Get().ShowQuit();
    Run(0.1);
    EXPECT_FALSE(AdSdk::Get().IsShowingQuitDialog());
    EXPECT_EQ(canvas->FindChild("UIAdQuit"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(broken));  // fetched again at the next start
    ASSERT_NE(canvas->FindChild(UIQuitWindow::kTemplate), nullptr);
    EXPECT_TRUE(canvas->FindChild(UIQuitWindow::kTemplate)->activeSelf());

    canvas->FindChild(UIQuitWindow::kTemplate)->GetComponent<UIQuitWindow>()->Close();
    Run(0.1);
    AdSdk::Get().showSelfAd = false;  // no "own" provider: the plain window at once
    Promote(Sample());
    AdSdk::Get().ShowQuit();
    Run(0.1);
    EXPECT_EQ(canvas->FindChild("UIAdQuit"), nullptr);
    EXPECT_NE(canvas->FindChild(UIQuitWindow::kTemplate), nullptr);
}

// Escape reaches the kit's dialogs before the game's screens, as the platform's back key does: each
// closes (the consent dialog by declining), the loading overlay holds it, and with no dialog up
// the game hears it.
TEST_F(QuitActionTest, EscapeClosesEveryKitDialogBeforeTheGameHearsIt) {
    int gameHeard = 0;
    app().Service<engine::EventSystem>().AddBackKeyListener([&] { return ++gameHeard, true; });
    auto escape = [&] {
        app().Service<engine::EventSystem>().PushKey(engine::Key::Escape);
        Run(0.1);
    };
    Promote(Sample());
    struct Case {
        const char* name;
        std::function<UIDialog*()> show;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"exit window",
         [&]() -> UIDialog* {
             auto* d = UIDialog::Create<UIQuitWindow>(canvas, UIQuitWindow::kTemplate);
             d->Show();
             return d;
         },
         true},
        {"promoted exit dialog",
         [&]() -> UIDialog* {
             AdSdk::Get().ShowQuit();
             return AdSdk::Get().uiQuitDialog.get();
         },
         true},
        {"promotion interstitial",
         [&]() -> UIDialog* {
             auto* d = UIDialog::Create<SelfAdInterstitial>(canvas, SelfAdInterstitial::kTemplate);
             d->SetAd(SelfAd::Get().GetAvaiableAd("interstitial", true));
             d->ShowAdInterstitial();
             return d;
         },
         true},
        {"consent",
         [&]() -> UIDialog* {
             auto* d = UIDialog::Create<UIGDPRConfirmDialog>(canvas, UIGDPRConfirmDialog::kTemplate);
             d->Show();
             return d;
         },
         true},
        {"loading overlay",
         [&]() -> UIDialog* {
             auto* d = UIDialog::Create<UILoadingAds>(canvas, "UILoadingAds");
             d->Show();
             return d;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<UIDialog> dialog(c.show());
        ASSERT_NE(dialog.get(), nullptr);
        Run(0.1);
        ASSERT_TRUE(dialog->gameObject()->activeInHierarchy());
        escape();
        EXPECT_EQ(gameHeard, 0);
        EXPECT_EQ(!dialog.get() || !dialog->gameObject()->activeInHierarchy(), c.closes);
        if (dialog.get()) engine::GameObject::Destroy(dialog->gameObject());
        Run(0.1);
    }
    EXPECT_TRUE(DataGDPRConfirm::Get().gdprConfirm.answered);
    EXPECT_FALSE(DataGDPRConfirm::Get().GetGDPRAgreeState());
    EXPECT_FALSE(app().quitRequested());
    escape();
    EXPECT_EQ(gameHeard, 1);
}

}  // namespace
}  // namespace VantorSDK
