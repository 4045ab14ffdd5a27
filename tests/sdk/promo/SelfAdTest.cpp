// The self-promotion catalogue: read field by field with bad entries skipped, pictures checked before
// they count, the weighted choices, the store address with its referrer, and the cache on a second run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "engine/core/Random.h"
#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/SelfAd.h"
#include "tests/support/FileText.h"

namespace {

using nlohmann::json;
using VantorSDK::SelfAd;

// Tests the self-promotion catalogue with a real sample picture and with broken ones made from it.
// The first test feeds JSON straight to ParseCatalogue and inspects the lists it fills. The second
// serves a catalogue and its pictures, lets Init download them, and draws icons and ads from what
// was accepted. Random choices come from a generator the fixture lends to SelfAd, which has to be
// taken back before the fixture goes.
std::string SamplePng() {
    return fhtest::FileText(std::string(FH_SOURCE_DIR) + "/assets/SelfAd/icon/sample_icon_1.png");
}

// A PNG header that claims 20000 x 20000 pixels.
std::string HugePngHeader() {
    // The first 33 bytes of a PNG are the 8-byte signature and the complete 25-byte IHDR chunk,
    // with the width at offset 16 and the height at 20.
    std::string png = SamplePng().substr(0, 33);
    auto put = [&png](size_t at, uint32_t v) {
        // PNG numbers are big-endian, so the high byte goes first: 20000 is 0x4E20 and is written
        // as 00 00 4E 20.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    };
    put(16, 20000);
    put(20, 20000);
    return png + std::string(200, '\0');
}

class SelfAdTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // A fixed seed makes the weighted draws the same in each run.
        rng_.Seed(3);
        SelfAd::random = &rng_;
        VantorSDK::AssetDownloader::Instance()->SetRetryBackoff(0.01);
    }
    void TearDown() override {
        // SelfAd holds a bare pointer to rng_, which is destroyed with the fixture.
        SelfAd::random = nullptr;
        KitFixture::TearDown();
    }
    void Serve(const std::string& path, const std::string& body) { server_.Set("/content" + path, {200, body}); }
    engine::Random rng_;
};

TEST_F(SelfAdTest, TheCatalogueIsReadFieldByFieldAndBadEntriesAreSkipped) {
    SelfAd* store = SelfAd::Instance();
    // Init is not called in this test, so the base addresses that entries are joined to have to be
    // set by hand.
    store->mIconUrl = server_.Url("/content/remote_config/icon/");
    store->mPicUrl = server_.Url("/content/remote_config/pic/");
    // Two icons survive: "x.png", with default weight 1 and no id, and "y y.png". The others have
    // a path in the name, a weight that is no number, or are not text. Of the apps, those with
    // http and javascript addresses and the plain string are dropped, leaving com.a and com.b.
    const json catalogue = {{"show", "true"},
                            {"icon", {"x.png", "y y.png,5,com.a", "../evil.png", "z.png,abc", 42, "sub/dir.png,1"}},
                            {"app",
                             {{{"url", "market://details?id=com.a"},
                               {"priority", 5},
                               {"id", "com.a"},
                               {"portrait_pic", {"a.png,3", "..", "b/c.png"}}},
                              {{"url", "http://plain.example/app"}, {"id", "com.plain"}},
                              {{"url", "javascript:alert(1)"}, {"id", "com.script"}},
                              "not an app",
                              {{"url", "https://127.0.0.1/store?id=com.b"}, {"priority", "7"}, {"id", "com.b"}}}}};
    ASSERT_TRUE(store->ParseCatalogue(catalogue.dump()));
    ASSERT_EQ(store->selfAdIconList.size(), 2u);
    EXPECT_EQ(store->selfAdIconList[0].icon, "x.png");
    EXPECT_EQ(store->selfAdIconList[0].priority, 1);
    EXPECT_EQ(store->selfAdIconList[0].id, "");
    EXPECT_EQ(store->selfAdIconList[1].priority, 5);
    EXPECT_EQ(store->selfAdIconList[1].id, "com.a");
    // Names become one encoded path segment of their address.
    EXPECT_EQ(store->selfAdIconList[1].iconUrl, server_.Url("/content/remote_config/icon/y%20y.png"));
    ASSERT_EQ(store->selfAdUnitList.size(), 2u);
    // Of com.a's three pictures only "a.png,3" stays; ".." and "b/c.png" are not plain file names.
    EXPECT_EQ(store->selfAdUnitList[0].assetsPortrait.size(), 1u);
    EXPECT_EQ(store->selfAdUnitList[0].assetsPortrait[0].priority, 3);
    // com.b gives its priority as the text "7", which is read as a number.
    EXPECT_EQ(store->selfAdUnitList[1].priority, 7);
    EXPECT_TRUE(store->inited);

    // The store was filled just above, so each of these also shows that a failed parse takes back
    // inited and stops ads from showing.
    for (const char* bad : {"", "{not json", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(store->ParseCatalogue(bad));
        EXPECT_FALSE(store->inited);
        EXPECT_FALSE(store->IsShowAd());
    }
    // The result and inited answer different questions: this text is a readable JSON object, so
    // parsing succeeds, but it offers nothing to show.
    EXPECT_TRUE(store->ParseCatalogue(R"({"show":"false","icon":"x.png","app":{}})"));
    EXPECT_FALSE(store->inited);
}

TEST_F(SelfAdTest, OnlySoundPicturesCountAndTheStoreAddressCarriesTheReferrer) {
    UseServices({{"appId", "c.d"}});
    const std::string png = SamplePng();
    // The refused icons weigh 100 each against 1 for x.png. If they counted, a draw would give
    // x.png about once in 301 times, so fifty in a row could not be luck.
    Serve("/remote_config/conf/normal.conf",
          json({{"show", "true"},
                {"icon", {"x.png,1,com.good", "big.png,100", "garbage.png,100", "huge.png,100"}},
                {"app",
                 {{{"url", "market://details?id=com.good"},
                   {"priority", 5},
                   {"id", "com.good"},
                   {"portrait_pic", {"p.png"}}},
                  {{"url", "market://details?id=com.bad"},
                   {"priority", 1000},
                   {"id", "com.bad"},
                   {"portrait_pic", {"big.png", "huge.png", "garbage.png"}}}}}})
              .dump());
    Serve("/remote_config/icon/x.png", png);
    Serve("/remote_config/pic/p.png", png);
    for (const char* folder : {"/remote_config/icon/", "/remote_config/pic/"}) {
        // The start is a valid PNG, and 5 MiB of filler follows, so it is the size that gets this
        // one refused.
        Serve(std::string(folder) + "big.png", png + std::string(5 << 20, 'x'));
        Serve(std::string(folder) + "huge.png", HugePngHeader());
        Serve(std::string(folder) + "garbage.png", "this is no picture at all");
    }
    SelfAd* store = SelfAd::Instance();
    store->Init("", "", "");
    // Two requests for garbage.png mean its refusal and the repeat fetch have both been reached;
    // IsShowAd alone can hold earlier.
    ASSERT_TRUE(
        RunUntil([&] { return store->IsShowAd() && server_.Count("/content/remote_config/pic/garbage.png") >= 2; }));
    // Leaves time for a third request to appear, which the count further down would catch.
    Run(0.5);
    // The refused pictures never count, however heavy their weights.
    for (int i = 0; i < 50; ++i) {
        const auto* icon = store->GetRandomIcon("", true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->icon, "x.png");
    }
    EXPECT_FALSE(store->selfAdUnitList[1].IsLoaded());
    // The icon is dereferenced without a check here, relying on the loop above having found one on
    // each draw.
    const auto unit = store->GetAvaiableAd(*store->GetRandomIcon("", true), true);
    ASSERT_TRUE(unit.has_value());
    // The referrer is percent-encoded so that its own "=", "&" and "," stay inside one parameter.
    // Decoded it reads utm_source=c.d&utm_campaign=p.png,x.png, the picture first and then the
    // icon.
    EXPECT_EQ(unit->url, "market://details?id=com.good&referrer=utm_source%3Dc.d%26utm_campaign%3Dp.png%2Cx.png");
    // A refused download was fetched once more, then left alone.
    EXPECT_EQ(server_.Count("/content/remote_config/pic/garbage.png"), 2);

    // The next start takes the catalogue's pictures from the cache.
    const int before =
        server_.Count("/content/remote_config/icon/x.png") + server_.Count("/content/remote_config/pic/p.png");
    store->Init("", "", "");
    ASSERT_TRUE(RunUntil([&] { return store->IsShowAd(); }));
    EXPECT_EQ(server_.Count("/content/remote_config/icon/x.png") + server_.Count("/content/remote_config/pic/p.png"),
              before);
}

// StoreUrl is static and needs no server, hence no fixture. The last argument need not be an icon
// name: "quit" is put in the same place.
TEST(SelfAdUnitData, AStoreAddressWithoutAQueryIsJoinedWithAQuestionMark) {
    EXPECT_EQ(VantorSDK::SelfAdUnitData::StoreUrl("https://store.example/app", "c.d", "p.png", "quit"),
              "https://store.example/app?referrer=utm_source%3Dc.d%26utm_campaign%3Dp.png%2Cquit");
}

}  // namespace
