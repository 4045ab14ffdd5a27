// Self-promotion in the real program: the bottom bar's icon from the content server, its
// interstitial, the store address a tap opens, the cache on the next start, and bad content skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ProgramFolderTest.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/FileText.h"
#include "tests/support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// At 720 x 1280, right-handed: the icon above the bar's left corner, the promotion's picture in the
// middle of the screen.
constexpr const char* kTapIcon = "tap 55 1038\n";
constexpr const char* kTapPicture = "tap 360 640\n";

std::string SelfAdSample(const char* name) {
    return fhtest::FileText(std::string(FH_SOURCE_DIR) + "/assets/SelfAd/" + name);
}

// The server's counters and the data folder last for a whole test, so a second Run shows what came
// from the cache and what was fetched again.
class SelfPromotionProgramTest : public e2e::ProgramFolderTest {
protected:
    void SetUp() override {
        server_.Set(HttpTestServer::kWatchdog, {200, R"({"is_hit":0,"is_teu":0})", "application/json"});
        // The house's own network is the sole provider and the sole interstitial entry, so no
        // other one can take the promotion's place.
        server_.Set(HttpTestServer::kSettings,
                    {200, json({{"ad_provider", "own=1"}, {"ad_opts", "full_on=1"}, {"full_opts", "own_f=1"}}).dump(),
                     "application/json"});
        // This appId comes back as utm_source in the referrer of an opened store address.
        server_.WriteServices(dir_ / "data", {{"appId", "c.d"}});
    }

    // The program reads the catalogue from this path, so it has to be set before Run.
    void Catalogue(const json& catalogue) {
        server_.Set("/content/remote_config/conf/normal.conf", {200, catalogue.dump(), "application/json"});
    }
    void Serve(const std::string& path, std::string body) { server_.Set("/content" + path, {200, std::move(body)}); }
    e2e::ProgramRun Run(const std::string& script) {
        return RunScript(script, {"--size", "720x1280", "--seed", "3", "--log-level", "info"});
    }
    // Requests for both pictures since the server started, over all runs of the test and not just
    // the last one.
    int Pictures() const {
        return server_.Count("/content/remote_config/icon/x.png") + server_.Count("/content/remote_config/pic/p.png");
    }
    std::string Opened() const { return fhtest::FileText(data() / "opened_urls.jsonl"); }

    HttpTestServer server_;
};

TEST_F(SelfPromotionProgramTest, TheIconShowsItsPromotionAndATapOnThePictureOpensTheStoreWithTheReferrer) {
    // The third part of the icon entry equals the app's id, and the test expects this icon to lead
    // to that app's picture and address.
    Catalogue({{"show", "true"},
               {"icon", {"x.png,1,com.promoted"}},
               {"app",
                {{{"url", "market://details?id=com.promoted"},
                  {"priority", 1},
                  {"id", "com.promoted"},
                  {"portrait_pic", {"p.png"}}}}}});
    Serve("/remote_config/icon/x.png", SelfAdSample("icon/sample_icon_1.png"));
    Serve("/remote_config/pic/p.png", SelfAdSample("pic/sample_app_1.png"));
    // The first start has no last deal yet, so the bar makes no check; it fetches the pictures.
    auto first = Run("wait 3\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    // One request for the icon and one for the portrait picture.
    EXPECT_EQ(Pictures(), 2) << first.log;

    auto second = Run(std::string("wait 7\nscreenshot icon.png\n") + kTapIcon + "wait 1\nscreenshot promotion.png\n" +
                      kTapPicture + "wait 0.5\nkey escape\nwait 1.5\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_NE(second.log.find("selfAd uiAdIconNewGame x.png"), std::string::npos) << second.log;
    EXPECT_NE(second.log.find("SetAd adUnit = p.png"), std::string::npos) << second.log;
    // The referrer is percent-encoded so that its own = and & do not split the store address:
    // decoded it reads utm_source=c.d&utm_campaign=p.png,x.png, the app that promotes, then the
    // picture and the icon.
    EXPECT_NE(
        Opened().find(
            R"("url":"market://details?id=com.promoted&referrer=utm_source%3Dc.d%26utm_campaign%3Dp.png%2Cx.png")"),
        std::string::npos)
        << Opened();
    // The first and the last line break are the same one when the file has a single line. An empty
    // file would pass too, but the check above has already found an address.
    EXPECT_EQ(Opened().find("\n"), Opened().rfind("\n")) << "one address opened, by the tap";
    // The back key closed the promotion; the bar picked its icon again a second after the tap.
    EXPECT_NE(second.log.find("ad event stat name=own;event=ad_closed"), std::string::npos) << second.log;
    // Everything came from the cache.
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(SelfPromotionProgramTest, BadCatalogueAndPicturesAreSkippedWithoutACrash) {
    struct Case {
        const char* name;
        std::string catalogue;
        const char* line;
    };
    // Each entry is bad in its own way: a name that climbs out of its folder, a file that is far
    // too long, and a header that claims enormous dimensions.
    const json withBadPictures = {{"show", "true"},
                                  {"icon", {"../x.png", "big.png", "huge.png"}},
                                  {"app",
                                   {{{"url", "market://details?id=com.a"},
                                     {"priority", 1},
                                     {"id", "com.a"},
                                     {"portrait_pic", {"big.png", "huge.png", "a/../../b.png"}}}}}};
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte IHDR chunk, which
    // carries the dimensions.
    std::string huge = SelfAdSample("icon/sample_icon_1.png").substr(0, 33);
    // Width sits at byte 16 and height at byte 20, both big-endian, so 20000 is written as 00 00
    // 4e 20. The picture then claims 400 million pixels in a file of 133 bytes.
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i) huge[at + i] = static_cast<char>((20000u >> (24 - 8 * i)) & 0xff);
    // The catalogue names both files as icons and as portrait pictures, so they are served from
    // both folders.
    for (const char* folder : {"/remote_config/icon/", "/remote_config/pic/"}) {
        // A real picture followed by 50 MiB of filler: its start is valid, and only the length of
        // the reply is out of bounds.
        Serve(std::string(folder) + "big.png", SelfAdSample("icon/sample_icon_1.png") + std::string(50 << 20, 'x'));
        Serve(std::string(folder) + "huge.png", huge + std::string(100, '\0'));
    }
    const Case cases[] = {
        {"malformed", "{\"show\": \"true\", \"icon\": [", "SelfAd the catalogue is not a JSON object"},
        {"bad pictures", withBadPictures.dump(), "SelfAd an icon entry is skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is set directly instead of through Catalogue, which takes parsed JSON and could
        // not hold the cut-off document of the first case.
        server_.Set("/content/remote_config/conf/normal.conf", {200, c.catalogue, "application/json"});
        auto run = Run("wait 8\nquit\n");
        // A clean exit is the main point here: bad content may cost the icon but not the run.
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
        // This line is logged when the bar shows an icon, and none of the entries may get that
        // far.
        EXPECT_EQ(run.log.find("selfAd uiAdIconNewGame"), std::string::npos) << run.log;
        EXPECT_EQ(server_.Count("/content/x.png") + server_.Count("/content/b.png"), 0);
    }
}

}  // namespace
