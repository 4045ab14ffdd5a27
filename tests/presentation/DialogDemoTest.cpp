// The demo screen of the dialogs: every reference of its template binds, and its buttons, queue and list work together.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/render/Text.h"
#include "engine/render/WindowEvent.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/EventSystem.h"
#include "presentation/UIActionManager.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIDialog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

TEST(DialogDemoTest, ButtonsQueueTheDialogsAndTheBackKeyClosesThem) {
    const fhtest::SourceTemplates templates;
    engine::Application app;
    LogCapture log;

    engine::GameObject* root = engine::ScreenTemplate::Instantiate("Prefabs/DialogDemo");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(log.Has("template")) << log.Text();  // every path and setting of the template fits
    auto dialog = [&](const char* name) { return root->FindChild(name)->GetComponent<UIDialog>(); };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app.Frame(0.1f);
    };

    // Pages opens after the loading box has come and gone.
    root->FindChild("OpenPages")->GetComponent<UIActiveButton>()->Press();
    frames(2);
    EXPECT_TRUE(dialog("Loading")->GetDialogActiveSelf());
    EXPECT_FALSE(dialog("Pages")->GetDialogActiveSelf());
    frames(15);
    EXPECT_FALSE(dialog("Loading")->GetDialogActiveSelf());
    EXPECT_TRUE(dialog("Pages")->GetDialogActiveSelf());
    EXPECT_FALSE(UIActionManager::Instance()->IsQueueRunning());

    app.Service<engine::EventSystem>().PushKey(engine::Key::Escape);
    frames(10);
    EXPECT_FALSE(dialog("Pages")->GetDialogActiveSelf());

    // The list builds its forty numbered items when it first shows.
    root->FindChild("OpenList")->GetComponent<UIActiveButton>()->Press();
    frames(5);
    engine::GameObject* items = root->FindChild("List/Panel/ListView/Items");
    ASSERT_EQ(items->childCount(), 40u);
    EXPECT_EQ(items->child(39)->FindChild("Content/Index")->GetComponent<engine::Text>()->text(), "40");
    EXPECT_TRUE(items->child(2)->FindChild("Content/Gold")->activeSelf());
    EXPECT_FALSE(items->child(2)->FindChild("Content/Plain")->activeSelf());
}

}  // namespace
}  // namespace VantorGame
