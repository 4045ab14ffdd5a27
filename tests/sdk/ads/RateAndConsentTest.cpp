// Rating prompts by "rate_pop", the store page for high ratings, and the consent record's defaults.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/ads/RateController.h"
#include "tests/sdk/promo/KitFixture.h"

namespace VantorSDK {
namespace {

// Records each address and reports success, so no store or browser is opened during the tests.
class Opened : public engine::UrlOpener {
public:
    std::vector<std::string> urls;
    bool Open(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
};

class RateAndConsentTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        engine::Platform::Install(&opened);
    }
    void TearDown() override {
        // The cast gives the null pointer a type, which picks the form of Install that takes a
        // UrlOpener. The opener is a member of the fixture, so it must be taken out before the
        // fixture is destroyed.
        engine::Platform::Install(static_cast<engine::UrlOpener*>(nullptr));
        // Both hooks are static and hold lambdas that refer to a test's locals, so they are
        // cleared after each test.
        RateController::isShowSelfAd = nullptr;
        RateController::ratePopTimes = nullptr;
        KitFixture::TearDown();
    }
    Opened opened;
};

TEST_F(RateAndConsentTest, RatePopAsksAtEveryNthOpportunity) {
    struct Case {
        int ratePop;
        bool selfAd;
        std::vector<bool> answers;
    };
    // With a rate_pop of 3 the third and the sixth opportunity ask. A value of 0 never asks, and
    // neither does 3 while the self ad switch is off.
    const Case cases[] = {
        {3, true, {false, false, true, false, false, true}},
        {0, true, {false, false, false, false}},
        {3, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh state, or the count of the one before would shift its answers.
        // The calls stay paired, because the framework's own SetUp ran before the first TearDown
        // here and its TearDown follows the last SetUp.
        TearDown();
        SetUp();
        RateController::isShowSelfAd = [&] { return c.selfAd; };
        RateController::ratePopTimes = [&] { return c.ratePop; };
        std::vector<bool> got;
        for (size_t i = 0; i < c.answers.size(); ++i) got.push_back(RateController::Instance()->IsShowRate());
        EXPECT_EQ(got, c.answers) << c.ratePop;
    }
    // The count is kept across runs; a rated player is never asked again.
    RateController::Instance()->SetIsRated(true);
    // The rating is written to the preferences by the setter itself, with no separate save.
    EXPECT_NE(engine::PlayerPrefs::Instance().GetString("RateCtrlSaveDate"), "");
    RateController::isShowSelfAd = [] { return true; };
    EXPECT_FALSE(RateController::Instance()->IsShowRate());
}

TEST_F(RateAndConsentTest, RatingAboveThreeStarsOpensTheStorePage) {
    // 1 and 3 open nothing; 4 and 5 each open the page, hence two addresses.
    for (int star : {1, 3, 4, 5}) RateController::Instance()->Rate(star);
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_EQ(opened.urls[0], "market://details?id=com.example.test");
    EXPECT_TRUE(RateController::Instance()->rated());
}

TEST_F(RateAndConsentTest, ConsentIsStoredAtOnceAndNonPersonalisedUntilAnswered) {
    DataGDPRConfirm* c = DataGDPRConfirm::Instance();
    // Asking for the instance is enough to write the record; no setter has run yet.
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetString("GDPRConfirm"),
              R"({"firstShow":true,"agree":true,"answered":false})");
    EXPECT_TRUE(c->GetGDPRFirstShow());
    // The stored "agree" is true, but it does not count while "answered" is false, so the state
    // reads as no consent.
    EXPECT_FALSE(c->GetGDPRAgreeState());
    c->SetGDPRFirstShow(false);
    EXPECT_FALSE(c->GetGDPRAgreeState());  // shown, not yet answered
    // The setter also marks the question as answered, which is what lets the agreement count.
    c->SetGDPRAgreeState(true);
    EXPECT_TRUE(c->GetGDPRAgreeState());
    engine::PlayerPrefs::Instance().SetString("GDPRConfirm", "{not json");
    // Init reads the stored text again and replaces what the setters above had left in memory.
    c->Init();
    EXPECT_TRUE(c->GetGDPRFirstShow());  // an unreadable record gives the defaults
}

}  // namespace
}  // namespace VantorSDK
