// The interstitial opportunity: refused ones release the game at once, due ones end on close, cancel,
// return from the background or the 5 s limit, and only every n-th opportunity of a run asks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routines.h"
#include "sdk/ads/InterstitalController.h"
#include "sdk/ads/UIDialog.h"
#include "sdk/bus/PubSub.h"

namespace {

using VantorSDK::InterstitalController;
using VantorSDK::PubSub;

// Drives the interstitial controller frame by frame on the test's own clock and measures how long
// the game is held up. A test may install a mediation with Mediate, then starts an opportunity
// with Begin and steps frames with Run or RunUntilDone while the controller's routines advance.
// Requests, cancel events and banner calls are recorded in the fixture's members, and the tests
// compare them with the time waited.
constexpr float kFrame = 0.02f;

class InterstitalControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<engine::Application>();
        // The listener holds its own share of the flag, because the static bus could keep it
        // longer than this fixture lives. Once TearDown clears the flag, the listener no longer
        // touches the fixture.
        auto alive = alive_;
        PubSub::AddListener<>(InterstitalController::CANCEL_EVENT, VantorSDK::BusListener<>(this, [this, alive] {
                                  if (*alive) ++cancels_;
                              }));
        auto* screen = engine::GameObject::Create("screen");
        overlay_ = screen->AddComponent<VantorSDK::UIDialog>();
        // Hidden at first, so an overlay found active later was shown by the controller.
        screen->SetActive(false);
        ctrl().uiLoadingAds.reset(overlay_);
        ctrl().onShowBanner = [this] { ++banners_; };
        ctrl().Init(nullptr);
    }
    void TearDown() override {
        *alive_ = false;
        // The application goes while the fixture's members still exist, since routines and
        // callbacks made here capture this.
        app_.reset();
    }

    InterstitalController& ctrl() { return *InterstitalController::Instance(); }

    // Due when accepted(times); the request is recorded with the time it was made.
    void Mediate(std::function<bool(int)> accepted, double loading) {
        // In order: whether an opportunity is due, the request itself, and the seconds of loading
        // pause before it.
        ctrl().SetMediation({std::move(accepted),
                             [this](int times) {
                                 requested_.push_back({times, now_});
                             },
                             [loading] { return loading; }});
    }
    // Starts one opportunity as the game runs it; the game goes on when done_ is set.
    void Begin() {
        done_ = false;
        started_ = now_;
        engine::Routines::Start(nullptr, [this]() -> engine::Routine {
            co_await ctrl().WaitForInterstitial([this] { released_ = now_; });
            // The game counts as going on only when the static flag is set too, so the measured
            // time covers the whole opportunity.
            co_await engine::Until([] { return InterstitalController::isFinished; });
            done_ = true;
        });
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    void Frame() {
        // The test's clock moves first, so a request made inside the frame is stamped with the
        // time at that frame's end.
        now_ += kFrame;
        app_->Frame(kFrame);
    }
    // Frames until the game goes on (at most limit seconds); the seconds it waited.
    double RunUntilDone(double limit = 10) {
        while (!done_ && now_ - started_ < limit) Frame();
        // Reaching the limit returns as well, with done_ still false.
        return now_ - started_;
    }

    struct Request {
        int times;
        double at;
    };
    std::unique_ptr<engine::Application> app_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    VantorSDK::UIDialog* overlay_ = nullptr;
    std::vector<Request> requested_;
    int cancels_ = 0;
    int banners_ = 0;
    double now_ = 0;
    double started_ = 0;
    double released_ = -1;
    bool done_ = false;
};

TEST_F(InterstitalControllerTest, WithoutAMediationCoreEveryOpportunityIsRefusedAndTheGameGoesOnAtOnce) {
    for (int i = 1; i <= 3; ++i) {
        Begin();
        EXPECT_LE(RunUntilDone(), 0.15);
        EXPECT_TRUE(done_);
        // Refused opportunities are counted too, which is what lets a mediation accept every third
        // one.
        EXPECT_EQ(ctrl().times, i);
    }
    // A refusal ends like a time-out: one cancel event and one banner call for each opportunity.
    EXPECT_EQ(cancels_, 3);
    EXPECT_EQ(banners_, 3);
    EXPECT_FALSE(overlay_->GetDialogActiveSelf());
    EXPECT_FALSE(ctrl().isWaitingForAd);
    // Nothing is left running that could still cancel or show something.
    EXPECT_FALSE(engine::Routines::Instance()->IsRunning(InterstitalController::CANCEL_TAG));
}

TEST_F(InterstitalControllerTest, WithAnIntervalOfThreeOnlyEveryThirdOpportunityAsks) {
    // Counts 1 and 2 leave a remainder and are refused, 3 leaves none and asks. Nine opportunities
    // give 3, 6 and 9, provided the counter starts from zero in this test.
    Mediate([](int times) { return times % 3 == 0; }, 0);
    std::vector<int> asked;
    for (int i = 1; i <= 9; ++i) {
        const size_t before = requested_.size();
        Begin();
        // No frame has run since Begin: with a pause of 0 the request is made inside it, so the
        // size already tells whether this opportunity asked.
        if (requested_.size() > before) {
            asked.push_back(requested_.back().times);
            Run(0.5);
            ctrl().OnAdClosed();
        }
        // An opportunity that asked has spent 0.5 s before the close, so its bound is 0.7 s; a
        // refused one gets 0.15 s.
        EXPECT_LE(RunUntilDone(), requested_.size() > before ? 0.7 : 0.15) << i;
    }
    EXPECT_EQ(asked, (std::vector<int>{3, 6, 9}));
}

TEST_F(InterstitalControllerTest, TheLoadingPauseDelaysTheRequestAndShowsTheOverlay) {
    struct Case {
        double loading;
        double requestedAfter;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0.5, 0.5}}) {
        SCOPED_TRACE(c.loading);
        requested_.clear();
        Mediate([](int) { return true; }, c.loading);
        Begin();
        EXPECT_TRUE(overlay_->GetDialogActiveSelf());
        Run(c.requestedAfter + 0.1);
        ASSERT_EQ(requested_.size(), 1u);
        // A wait can end only on a frame, so the request may come up to one frame late; the 1e-6
        // absorbs rounding.
        EXPECT_NEAR(requested_[0].at - started_, c.requestedAfter, kFrame + 1e-6);
        ctrl().OnAdClosed();
        RunUntilDone();
        EXPECT_FALSE(overlay_->GetDialogActiveSelf());
    }
    EXPECT_EQ(cancels_, 0);
}

TEST_F(InterstitalControllerTest, AnAdvertisementThatNeverOpensReleasesTheGameFiveSecondsAfterTheRequest) {
    Mediate([](int) { return true; }, 1);
    Begin();
    const double waited = RunUntilDone();
    EXPECT_TRUE(done_);
    EXPECT_GE(waited, InterstitalController::CANCEL_SECONDS);
    // The time counts from Begin. The bound adds one poll interval and two frames to the limit,
    // and nothing for the one-second loading pause, which therefore runs within the limit.
    EXPECT_LE(waited, InterstitalController::CANCEL_SECONDS + InterstitalController::POLL_SECONDS + 2 * kFrame);
    EXPECT_EQ(cancels_, 1);
    EXPECT_EQ(banners_, 1);
    EXPECT_FALSE(overlay_->GetDialogActiveSelf());
}

TEST_F(InterstitalControllerTest, AClosedAdvertisementEndsTheOpportunityAndItsTimer) {
    Mediate([](int) { return true; }, 0);
    Begin();
    Run(2);
    ctrl().OnAdClosed();
    EXPECT_LE(RunUntilDone(), 2 + InterstitalController::POLL_SECONDS + 2 * kFrame);
    // Six more seconds carry the clock past the limit, where a timer left behind would raise its
    // cancel event.
    Run(6);
    EXPECT_EQ(cancels_, 0);
    EXPECT_FALSE(engine::Routines::Instance()->IsRunning(InterstitalController::CANCEL_TAG));
}

TEST_F(InterstitalControllerTest, AReturnFromTheBackgroundEndsTheOpportunityAndNoRequestFollowsIt) {
    Mediate([](int) { return true; }, 1);
    Begin();
    Run(0.3);
    app_->SetPaused(true);
    app_->SetPaused(false);
    EXPECT_LE(RunUntilDone(), 0.3 + InterstitalController::POLL_SECONDS + 2 * kFrame);
    // Runs well past the one-second loading pause, so a request that survived the return would
    // show up in requested_.
    Run(6);
    EXPECT_TRUE(requested_.empty());
    EXPECT_EQ(cancels_, 0);
}

}  // namespace
