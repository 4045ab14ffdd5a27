// The developer panel: reachable only with the developer option, the test switches stored as typed,
// and the wipe of every preference asked first and kept past the leaving game's last writes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/DevToolkit.h"
#include "game/GameComponents.h"
#include "game/KeyboardShortcuts.h"
#include "presentation/UIAlert.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

// Each test starts on a bare canvas that carries only KeyboardShortcuts, so a panel can get there
// by the key event or by DevToolkit::Open and by nothing else in the test. DevToolkit::enabled is
// static and shared by all tests of the process, which is why TearDown has to reset it.
class DevToolkitTest : public fhtest::SavedDataRun {
protected:
    void SetUp() override {
        SavedDataRun::SetUp();
        // Held in an optional so that its life starts after the base set-up and ends after the
        // base tear-down, instead of following the fixture object's own life.
        templates_.emplace(std::initializer_list<void (*)()>{RegisterGameComponents});
        canvas_ = engine::GameObject::CreateRect("Canvas");
        canvas_->AddComponent<KeyboardShortcuts>();
    }
    void TearDown() override {
        // Left on, the option would carry over into the next test, and the first test expects it
        // to be off.
        DevToolkit::enabled = false;
        SavedDataRun::TearDown();
        templates_.reset();
    }
    static engine::Application& App() { return *engine::Application::Instance(); }
    void Frames(int n) {
        // Time is stepped by hand, 1/60 s a frame, so Frames(30) is half a second of program time
        // however long it really takes.
        for (int i = 0; i < n; ++i) App().Frame(1.0f / 60);
    }
    static engine::PlayerPrefs& Prefs() { return engine::PlayerPrefs::Instance(); }
    // The panel as Ctrl+Shift+D leaves it, or nullptr.
    DevToolkit* PressDeveloperKeys() {
        App().Service<engine::EventSystem>().PushKey(engine::Key::D, true, true);
        Frames(2);
        auto panels = canvas_->GetComponentsInChildren<DevToolkit>(false);
        return panels.empty() ? nullptr : panels.front();
    }
    // The name must be that of a child of "Panel" that has a Button; both results are used without
    // a check.
    static void Press(DevToolkit* panel, const char* button) {
        panel->gameObject()->FindChild(std::string("Panel/") + button)->GetComponent<engine::Button>()->Press();
    }
    std::optional<fhtest::SourceTemplates> templates_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(DevToolkitTest, TheKeysOpenItOnlyWithTheDeveloperOption) {
    // With the option off, neither way in may make a panel: the keys give none, the wider search
    // with true finds none either, and a direct Open returns nullptr.
    EXPECT_EQ(PressDeveloperKeys(), nullptr);
    EXPECT_TRUE(canvas_->GetComponentsInChildren<DevToolkit>(true).empty());
    EXPECT_EQ(DevToolkit::Open(canvas_), nullptr);

    DevToolkit::enabled = true;
    DevToolkit* panel = PressDeveloperKeys();
    ASSERT_NE(panel, nullptr);
    Press(panel, "Close");
    Frames(2);
    EXPECT_FALSE(panel->GetDialogActiveSelf());
    EXPECT_EQ(PressDeveloperKeys(), panel);  // the same panel comes back
}

TEST_F(DevToolkitTest, ItShowsTheStoredSwitchesAndCommitsWhatWasTyped) {
    DevToolkit::enabled = true;
    // Stored before the panel opens, since the fields are expected to show what the store held at
    // that moment.
    Prefs().SetInt("testAd", 1);
    Prefs().SetString("testDeviceHash", "old-device");
    DevToolkit* panel = PressDeveloperKeys();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->testAdField(), nullptr);
    ASSERT_NE(panel->deviceHashField(), nullptr);
    EXPECT_EQ(panel->testAdField()->text(), "1");
    EXPECT_EQ(panel->deviceHashField()->text(), "old-device");

    // An unset optional and a stored 0 are different results: "abc" must leave the key with 0,
    // while "" must leave no key at all.
    struct Case {
        const char* testAd;
        const char* device;
        std::optional<int> storedTestAd;  // nothing: the key is not written
        std::optional<std::string> storedDevice;
    };
    const Case cases[] = {
        {"5", "", 1, std::nullopt},            // a non-zero number is 1; an empty hash is not stored
        {"0", "abc123", 0, "abc123"},          // zero is 0
        {"abc", "", 0, std::nullopt},          // what is no number is 0
        {"", "d-9", std::nullopt, "d-9"},      // an empty first field writes nothing
        {"-3", "", 1, std::nullopt},           // negative is non-zero too
        {"", "", std::nullopt, std::nullopt},  // nothing typed, nothing stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.testAd + "' / '" + c.device + "'");
        // Without the wipe a key from the row before would answer for this one: "-3" stores 1, and
        // the last row expects no testAd.
        Prefs().DeleteAll();
        panel = DevToolkit::Open(canvas_);
        // Set after Open, so the typed texts replace whatever the panel filled in by itself.
        panel->testAdField()->SetText(c.testAd);
        panel->deviceHashField()->SetText(c.device);
        Press(panel, "Commit");
        Frames(2);
        EXPECT_FALSE(panel->GetDialogActiveSelf());
        EXPECT_EQ(Prefs().HasKey("testAd"), c.storedTestAd.has_value());
        if (c.storedTestAd) {
            // The default of -1 lies outside the two values a commit stores, so a missing key
            // cannot pass for 0.
            EXPECT_EQ(Prefs().GetInt("testAd", -1), *c.storedTestAd);
        }
        EXPECT_EQ(Prefs().HasKey("testDeviceHash"), c.storedDevice.has_value());
        if (c.storedDevice) {
            EXPECT_EQ(Prefs().GetString("testDeviceHash", ""), *c.storedDevice);
        }
    }
}

TEST_F(DevToolkitTest, DeletingEverythingAsksFirstLogsAndHoldsPastTheLastWrites) {
    DevToolkit::enabled = true;
    Prefs().SetInt("testAd", 1);
    Prefs().SetString("SavedGame", "a game");
    Prefs().Save();
    DevToolkit* panel = PressDeveloperKeys();
    ASSERT_NE(panel, nullptr);
    LogCapture log;

    Press(panel, "DeleteAll");
    Frames(30);
    auto alerts = canvas_->GetComponentsInChildren<UIAlert>(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(Prefs().HasKey("testAd"));  // the question is open: nothing yet
    // Closing the alert is the answer "no": both keys stay, no quit is requested and the warning
    // is not logged.
    alerts.front()->btnClose->Press();
    Frames(30);
    EXPECT_TRUE(Prefs().HasKey("testAd"));
    EXPECT_TRUE(Prefs().HasKey("SavedGame"));
    EXPECT_FALSE(App().quitRequested());
    EXPECT_FALSE(log.Has("DevToolkit: every stored preference is deleted"));

    Press(panel, "DeleteAll");
    Frames(30);
    alerts = canvas_->GetComponentsInChildren<UIAlert>(false);
    ASSERT_EQ(alerts.size(), 1u);
    alerts.front()->btnConfirm->Press();
    // No frame runs between the press and these checks, so the wipe, the quit request and the
    // warning must all happen within the press itself.
    EXPECT_FALSE(Prefs().HasKey("testAd"));
    EXPECT_FALSE(Prefs().HasKey("SavedGame"));
    EXPECT_TRUE(App().quitRequested());
    EXPECT_TRUE(log.Has("warning DevToolkit: every stored preference is deleted")) << log.Text();
    // Whatever the leaving program still writes is gone at the next start.
    Prefs().SetString("SavedGame", "written while the program leaves");
    Restart();
    EXPECT_FALSE(Prefs().HasKey("SavedGame"));
    EXPECT_FALSE(Prefs().HasKey("testAd"));
}

}  // namespace
}  // namespace VantorGame
