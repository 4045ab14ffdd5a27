// The options screen and the language list: showing them changes no setting, each switch stores and
// reports its new value once, and the guards of the hand and the orientation hold while the screen
// sets its toggles.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Toggle.h"
#include "game/GameComponents.h"
#include "game/UILanguageItem.h"
#include "game/UIOption.h"
#include "game/UISelectLanguage.h"
#include "game/UITheme.h"
#include "game/UIThemeItem.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"
#include "settings/ThemeManager.h"
#include "stats/DataStatistics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

// Drives the options screen, and the language and theme lists opened from it, by turning toggles
// and then looking at the stored preferences, the bus and the log. Options makes the screen
// inactive under root_; after Show it needs a few frames to copy the settings into its toggles,
// and isToggleValueIniting is set until that is over. The lists are opened through the screen's
// button handlers and then found by name under root_. The saved-data run is set up first and torn
// down last, around everything the fixture adds.
class OptionScreenTest : public fhtest::SavedDataRun {
protected:
    void SetUp() override {
        SavedDataRun::SetUp();
        templates_.emplace({RegisterGameComponents});
        Localization::Reload();
        root_ = engine::GameObject::CreateRect("Root");
    }
    void TearDown() override {
        // Destroyed at once, as no frame follows, and before the templates and the saved-data run
        // are taken down.
        engine::GameObject::DestroyImmediate(root_);
        templates_.reset();
        SavedDataRun::TearDown();
    }

    // The screen is switched off after creation, so the tests decide with Show when its toggles
    // begin to be set.
    UIOption* Options() {
        auto* o = UIDialog::Create<UIOption>(root_);
        EXPECT_NE(o, nullptr);
        o->gameObject()->SetActive(false);
        return o;
    }
    static engine::Toggle* ToggleAt(UIOption& o, const char* path) {
        // Paths start below "Frame/wrap/", so "Orientation/Portrait" looks for
        // "Frame/wrap/Orientation/Portrait". A path that is not found gives null.
        engine::GameObject* found = o.gameObject()->FindChild(std::string("Frame/wrap/") + path);
        return found ? found->GetComponent<engine::Toggle>() : nullptr;
    }
    void Frames(int n) {
        // Each frame counts as 0.05 s, so 3 frames pass 0.15 s and 20 frames a full second.
        for (int i = 0; i < n; ++i) engine::Application::Instance()->Frame(0.05f);
    }
    // The -1 for a key that was never stored differs from every value these tests expect.
    static int StoredInt(const char* key) { return engine::PlayerPrefs::Instance().GetInt(key, -1); }

    engine::GameObject* root_ = nullptr;

private:
    std::optional<fhtest::SourceTemplates> templates_;
};

TEST_F(OptionScreenTest, ShowingSetsTheTogglesFromTheSettingsAndChangesNothing) {
    GameSetting* s = GameSetting::Instance();
    // A fresh run has leftHanded 0 and orientation 2, so the toggles checked below can only match
    // if the screen read these settings. Orientation 0 is Portrait, 1 Landscape and 2 Auto.
    s->sound = 0, s->cardMode = 3, s->hint = 0, s->leftHanded = 1, s->orientation = 1;
    s->Save();
    UIOption* o = Options();
    // Starts after Save, so the log holds only what showing the screen causes.
    LogCapture log;
    o->Show(false);
    Frames(3);
    EXPECT_FALSE(ToggleAt(*o, "Sound")->isOn());
    EXPECT_TRUE(ToggleAt(*o, "Draw3")->isOn());
    EXPECT_FALSE(ToggleAt(*o, "Hint")->isOn());
    EXPECT_TRUE(ToggleAt(*o, "LeftHand")->isOn());
    EXPECT_FALSE(ToggleAt(*o, "Orientation/Portrait")->isOn());
    EXPECT_TRUE(ToggleAt(*o, "Orientation/Landscape")->isOn());
    EXPECT_FALSE(o->isToggleValueIniting);
    // Each switch reports under a name that begins with "option_", so this covers them all at
    // once.
    EXPECT_FALSE(log.Has("option_")) << log.Text();
    EXPECT_FALSE(log.Has("template")) << log.Text();  // every part of the template is found
    EXPECT_EQ(StoredInt("cardMode"), 3);
    EXPECT_EQ(StoredInt("orientation"), 1);
}

TEST_F(OptionScreenTest, EachSwitchStoresAndReportsItsNewValueOnce) {
    struct Case {
        const char* toggle;
        const char* key;
        int on, off;
        const char* event;
    };
    // The draw mode stores 3 or 1, where the other switches store 1 or 0.
    const Case cases[] = {
        {"Sound", "sound", 1, 0, "option_sound"},
        {"Draw3", "cardMode", 3, 1, "option_draw3"},
        {"Hint", "hint", 1, 0, "option_hint"},
        {"LeftHand", "leftHanded", 1, 0, "option_left_hand"},
    };
    UIOption* o = Options();
    o->Show(false);
    Frames(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        engine::Toggle* t = ToggleAt(*o, c.toggle);
        // Each switch is flipped from where it stands, so the test does not depend on the default
        // settings.
        const bool turnOn = !t->isOn();
        LogCapture log;
        t->SetIsOn(turnOn);
        const int expected = turnOn ? c.on : c.off;
        EXPECT_EQ(StoredInt(c.key), expected);
        // The report carries the stored value: turning Draw3 on has to log "option_draw3:3".
        EXPECT_TRUE(log.Has(std::string(c.event) + ":" + std::to_string(expected))) << log.Text();
        // A second capture, begun after the switch, leaves the report just checked out of the
        // search below.
        LogCapture again;
        o->Close(false);
        o->Show(false);  // the toggles are set again from the settings: nothing is sent
        Frames(3);
        EXPECT_EQ(t->isOn(), turnOn);
        EXPECT_FALSE(again.Has(c.event)) << again.Text();
    }
}

TEST_F(OptionScreenTest, HandAndOrientationWaitForTheTogglesToBeSet) {
    UIOption* o = Options();
    o->Show(false);
    // Still the frame of the showing: the screen is setting its toggles.
    ASSERT_TRUE(o->isToggleValueIniting);
    // The flag is what holds these two back: without it, a toggle moved while the screen fills
    // itself in would be stored as the player's choice.
    ToggleAt(*o, "LeftHand")->SetIsOn(true);
    ToggleAt(*o, "Orientation/Portrait")->SetIsOn(true);
    EXPECT_EQ(GameSetting::Instance()->leftHanded, 0);
    EXPECT_EQ(GameSetting::Instance()->orientation, 2);
    Frames(3);
    EXPECT_TRUE(ToggleAt(*o, "Orientation/Auto")->isOn());  // the stored orientation wins

    LogCapture log;
    ToggleAt(*o, "Orientation/Auto")->SetIsOn(true);  // the one stored: nothing
    EXPECT_FALSE(log.Has("option_orientation")) << log.Text();
    ToggleAt(*o, "Orientation/Portrait")->SetIsOn(true);
    EXPECT_EQ(StoredInt("orientation"), 0);
    // The screen keeps the orientation in a field of its own, which has to follow the setting.
    EXPECT_EQ(o->orientation, 0);
    EXPECT_TRUE(log.Has("option_orientation:0")) << log.Text();
}

TEST_F(OptionScreenTest, LanguageListStoresTheChoiceAndSkipsTheStoredOne) {
    UIOption* o = Options();
    o->Show(false);
    Frames(2);
    int changes = 0;
    // Both the counter and the listener are locals, so the listener is removed at the end of the
    // test.
    BusListener<> counter(this, [&changes] { ++changes; });
    Messenger::AddListener(Localization::LANGUAGE_CHANGED, counter);
    o->OnLanguageBtn();
    Frames(3);
    UISelectLanguage* list = root_->FindChild("uiSelectLanguage")->GetComponent<UISelectLanguage>();
    // One item for each language column of the table.
    ASSERT_EQ(list->itemList.size(), Localization::Table().languages().size());
    // The first showing turns the current language's item on, which stores it as the choice.
    EXPECT_EQ(Stored("language"), "English");
    EXPECT_EQ(changes, 1);

    UILanguageItem* german = nullptr;
    // Looked up by name, so the test does not depend on the order of the columns.
    for (auto& item : list->itemList)
        if (item.get()->countryName() == "German") german = item.get();
    ASSERT_NE(german, nullptr);
    german->toggle.get()->SetIsOn(true);
    EXPECT_EQ(Stored("language"), "German");
    EXPECT_EQ(Localization::Table().currentLanguage(), "German");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(german->uiSelectedGo.get()->activeSelf());
    // The options' language button follows at once.
    EXPECT_EQ(o->uiLanguageText.get()->text(), "Deutsch");

    list->Close(false);
    // The list marks the stored language again when it is shown, and that must not count as a new
    // choice.
    list->Show(false);  // turning the stored language's item on again sends nothing
    Frames(2);
    EXPECT_EQ(changes, 2);
    Messenger::RemoveListener(Localization::LANGUAGE_CHANGED, counter);
}

TEST_F(OptionScreenTest, ThemesUnlockAtTheirWinCountAndTheChosenOneIsStoredAndAnnouncedOnce) {
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_GE(themes->themes().size(), 3u);
    // References are enough here, as no restart rebuilds the theme table during this test.
    const Theme& second = themes->themes()[1];
    const Theme& third = themes->themes()[2];
    // The third theme must need more wins, or the count set below would unlock it as well.
    ASSERT_GT(third.deal, second.deal);
    // Tests the limit itself: a win count equal to the theme's number already unlocks it. Set
    // before the list is opened.
    DataStatistics::Instance()->dataSave.winTimes = second.deal;  // exactly enough for the second

    UIOption* o = Options();
    o->Show(false);
    Frames(2);
    ASSERT_TRUE(o->uiThemeBtn.get()->activeSelf());
    o->OnThemeBtn();
    Frames(3);
    UITheme* list = root_->FindChild("uithemes")->GetComponent<UITheme>();
    ASSERT_EQ(list->itemList.size(), themes->themes().size());
    UIThemeItem* secondItem = list->itemList[1].get();
    UIThemeItem* thirdItem = list->itemList[2].get();
    EXPECT_FALSE(secondItem->isLock);
    EXPECT_FALSE(secondItem->uiLock.get()->activeSelf());
    EXPECT_TRUE(thirdItem->isLock);
    // The text names the full number of wins, not the number still missing.
    EXPECT_NE(thirdItem->CompentText.get()->text().find(std::to_string(third.deal)), std::string::npos);
    EXPECT_TRUE(list->itemList[0].get()->uiSelected.get()->activeSelf());

    int changes = 0;
    BusListener<> counter(this, [&changes] { ++changes; });
    Messenger::AddListener(MessageDefine::THEME_CHANGED, counter);
    // A locked item may neither announce nor store, so the theme stays the first one.
    thirdItem->toggle.get()->SetIsOn(true);  // locked: nothing
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(GameSetting::Instance()->themeId, themes->themes()[0].id);
    // Announced once, although the mark also leaves the first item.
    secondItem->toggle.get()->SetIsOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(StoredInt("themeId"), second.id);
    EXPECT_TRUE(secondItem->uiSelected.get()->activeSelf());
    EXPECT_FALSE(list->itemList[0].get()->uiSelected.get()->activeSelf());
    EXPECT_TRUE(list->GetDialogActiveSelf());
    // One frame is 0.05 s, still short of the 0.1 s the list waits before it closes.
    Frames(1);
    EXPECT_TRUE(list->GetDialogActiveSelf());
    // A full second covers both the wait and the closing animation.
    Frames(20);  // 0.1 s later it closes with its animation
    EXPECT_FALSE(list->GetDialogActiveSelf());
    Messenger::RemoveListener(MessageDefine::THEME_CHANGED, counter);
}

}  // namespace
}  // namespace VantorGame
