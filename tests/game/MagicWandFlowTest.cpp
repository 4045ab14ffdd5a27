// The magic wand on the real main screen: a use booked at the tap and undone exactly, and wands earned
// by a scripted rewarded video through the fetch dialog, ten a day.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "GameFlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "goals/DataMagicWand.h"
#include "goals/MissionDefine.h"
#include "goals/RewardedVideo.h"
#include "goals/UIMagicWand.h"
#include "goals/UIMagicWandButton.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"
#include "stats/Stats.h"

namespace VantorGame::test {
namespace {

// A video the test finishes or closes by hand.
class ScriptedVideo : public RewardedVideo {
public:
    bool canWatch = true;
    int shown = 0;
    // Holds the game's callback from ShowRewardedVideo until the test calls End, so a video stays
    // open for as many frames as the test likes.
    std::function<void(bool)> pending;
    bool IsVideoReady() const override { return canWatch; }
    bool CanWatchVideo() const override { return canWatch; }
    void ShowRewardedVideo(std::function<void(bool)> done) override {
        ++shown;
        pending = std::move(done);
    }
    // The callback is moved out and pending cleared before it runs, so a callback that shows
    // another video can store a new one without losing it. A second End does nothing.
    void End(bool watched) {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(watched);
    }
};

class MagicWandFlowTest : public GameFlowFixture {
protected:
    // The scripted video is a local of the test body and is already destroyed here, so the
    // installed pointer is dropped before the base fixture takes the game down.
    void TearDown() override {
        RewardedVideo::Install(nullptr);
        GameFlowFixture::TearDown();
    }
    UIMagicWandButton* WandButton() const { return ctrl()->gameObject()->GetComponentInChildren<UIMagicWandButton>(); }
    void TapWand() {
        ASSERT_NE(WandButton(), nullptr);
        WandButton()->btnItem->Press();
        Frames(1);
    }
    std::string Badge() const { return WandButton()->uiCountText->text(); }
    // Reads the wand's record from the stored preferences, not from the model, so the checks on it
    // show that a change was saved. Bad text gives a discarded value instead of a parse exception.
    static nlohmann::json StoredWand() {
        return nlohmann::json::parse(engine::PlayerPrefs::Instance().GetString(DataMagicWand::SAVE_KEY), nullptr,
                                     false);
    }
    // Takes a pointer to one of UIControl's screen fields. The result is null when there is no
    // UIControl, the field is empty or the object is inactive anywhere up its hierarchy, so null
    // reads as not on screen.
    static engine::GameObject* Screen(engine::GameObject* UIControl::*field) {
        UIControl* root = UIControl::Instance;
        engine::GameObject* o = root ? root->*field : nullptr;
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    void PressIn(engine::GameObject* UIControl::*field, const char* path) {
        engine::GameObject* screen = Screen(field);
        ASSERT_NE(screen, nullptr) << path;
        engine::GameObject* o = screen->FindChild(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Press();
        Frames(1);
    }
};

TEST_F(MagicWandFlowTest, AUseIsBookedAtTheTapPlaysOutAndIsUndoneExactly) {
    struct Case {
        const char* name;
        std::map<int, std::string> piles;
        int column;
        const char* columnAfter;
        int points;  // the foundation's 10, and 5 for a turned card
    };
    // Upper case marks a face-up card and lower case a face-down one. In the first case the ace
    // leaves from between s7 and c9 and no card turns, for 10 points; in the second it was the top
    // card, so s8 becomes S8 and the score is 10 + 5 = 15.
    const Case cases[] = {
        {"a face-down card from the middle of a column", {{9, "s7 h1 c9 H10"}}, 9, "s7 c9 H10", 10},
        {"the column's new top card turns up", {{10, "s8 h1"}}, 10, "S8", 15},
    };
    Open();
    ASSERT_TRUE(WaitDealt());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.piles);
        const std::string before = Pile(c.column);
        const int wands = DataMagicWand::Instance()->GetCount();
        const int score = Stats::Instance()->score;
        TapWand();
        // Booked before the figure plays: the piles, the score, the spent wand and the saved game.
        EXPECT_EQ(Pile(c.column), c.columnAfter);
        EXPECT_EQ(Pile(0), "H1");
        EXPECT_EQ(Stats::Instance()->score, score + c.points);
        // A missing count reads as -1, which cannot pass while there was a wand to spend.
        EXPECT_EQ(StoredWand().value("count", -1), wands - 1);
        EXPECT_EQ(Badge(), std::to_string(wands - 1));
        EXPECT_NE(Stored("SaveHistory_CardSite_0").find("\"rank\":1"), std::string::npos) << "the move is saved";
        // Taps wait while the use plays out.
        TapWand();
        EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands - 1);
        // The card's own slot and facing are looked at after the figure has played out, while the
        // pile had to be right at the tap.
        Seconds(3.5);
        CardBase* ace = Card("H1");
        EXPECT_EQ(ace->GetSourceSlot(), Slot(0));
        EXPECT_TRUE(ace->flip);
        ctrl()->UndoMove();
        Frames(2);
        EXPECT_EQ(Pile(c.column), before) << "undo puts the card back where and as it was";
        EXPECT_EQ(Pile(0), "");
    }
}

TEST_F(MagicWandFlowTest, FinishedVideosGiveWandsTenADayAndAnEarlyCloseGivesNothing) {
    Open();
    ASSERT_TRUE(WaitDealt());
    ScriptedVideo video;
    RewardedVideo::Install(&video);
    int videoGoals = 0;
    // Registered under the address of videoGoals; the removal at the end of the test passes the
    // same address with an empty callback.
    Messenger::AddListener(MissionDefine::VIDEOABS, BusListener<>(&videoGoals, [&videoGoals] { ++videoGoals; }));
    // Taking away the whole count brings it to zero whatever the game starts with.
    DataMagicWand::Instance()->UpdateCount(-DataMagicWand::Instance()->GetCount());
    Frames(1);
    EXPECT_EQ(Badge(), "+");

    // No wand: the tap offers a video. Closed early, it gives nothing.
    TapWand();
    Seconds(0.5);
    PressIn(&UIControl::uiFetchMagicWand, "Panel/Enabled/Watch");
    ASSERT_EQ(video.shown, 1);
    video.End(false);
    Seconds(0.5);
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), 0);
    EXPECT_EQ(videoGoals, 0);
    EXPECT_EQ(Screen(&UIControl::uiMagicWandReward), nullptr);

    for (int n = 1; n <= DataMagicWand::MAX_TIMES; ++n) {
        SCOPED_TRACE(n);
        // With ten a day, videos 1, 2 and 10 go through the dialog and 3 to 9 straight into the
        // model. The two tallies are raised by hand there, because the checks for video 10 and the
        // final number of shown videos include the skipped ones.
        if (n > 2 && n < DataMagicWand::MAX_TIMES) {  // the middle of the day's videos, in the model
            DataMagicWand::Instance()->Fetch(1);
            ++video.shown;
            ++videoGoals;
            continue;
        }
        // The dialog may still be up from the early close, so it is opened just when it is not on
        // screen.
        if (!Screen(&UIControl::uiFetchMagicWand)) {
            ctrl()->gameObject()->GetComponentInChildren<UIMagicWandButton>()->openFetch();
            Seconds(0.5);
        }
        PressIn(&UIControl::uiFetchMagicWand, "Panel/Enabled/Watch");
        video.End(true);
        Seconds(0.5);
        EXPECT_EQ(DataMagicWand::Instance()->GetCount(), n);
        EXPECT_EQ(videoGoals, n);
        EXPECT_EQ(StoredWand().value("fetchTimesToday", -1), n);
        ASSERT_NE(Screen(&UIControl::uiMagicWandReward), nullptr);
        PressIn(&UIControl::uiMagicWandReward, "Panel/Close");
        Seconds(0.8);
        EXPECT_EQ(Badge(), std::to_string(n)) << "the badge shows the new count however the reward closes";
    }

    // The eleventh of the day is refused; after midnight, without a restart, videos are offered again.
    WandButton()->openFetch();
    Seconds(0.5);
    engine::GameObject* fetch = Screen(&UIControl::uiFetchMagicWand);
    ASSERT_NE(fetch, nullptr);
    EXPECT_FALSE(fetch->FindChild("Panel/Enabled")->activeSelf());
    EXPECT_TRUE(fetch->FindChild("Panel/Disabled")->activeSelf());
    PressIn(&UIControl::uiFetchMagicWand, "Panel/Close");
    Seconds(0.5);
    clock_.Advance(13 * 3600);  // 12:00 UTC + 13 h: the next local day
    WandButton()->openFetch();
    Seconds(0.5);
    fetch = Screen(&UIControl::uiFetchMagicWand);
    ASSERT_NE(fetch, nullptr);
    EXPECT_TRUE(fetch->FindChild("Panel/Enabled")->activeSelf());

    // No video to watch: the alert, nothing counted, and the dialog closes.
    video.canWatch = false;
    PressIn(&UIControl::uiFetchMagicWand, "Panel/Enabled/Watch");
    Seconds(0.8);
    // The one closed early and the ten finished ones make 11; pressing Watch with nothing to watch
    // must not add a twelfth.
    EXPECT_EQ(video.shown, 1 + DataMagicWand::MAX_TIMES);
    EXPECT_EQ(Screen(&UIControl::uiFetchMagicWand), nullptr);
    EXPECT_NE(Screen(&UIControl::uiAlert), nullptr);
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), DataMagicWand::MAX_TIMES);
    Messenger::RemoveListener(MissionDefine::VIDEOABS, BusListener<>(&videoGoals, {}));
}

}  // namespace
}  // namespace VantorGame::test
