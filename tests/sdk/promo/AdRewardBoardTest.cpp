// The reward board: built from the catalogue with install states from the platform's package list,
// kept across runs (known apps keep their state, new ones go first), and an unreadable record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "engine/platform/DesktopPackageManager.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/promo/AdRewardBoard.h"
#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/SelfAd.h"

namespace {

using nlohmann::json;
using VantorSDK::AdRewardBoard;
using VantorSDK::AdRewardSave;
using VantorSDK::SelfAd;

// Runs the reward board against a catalogue served by the local test server and a package list set
// by hand. ServeCatalogue publishes the apps and their pictures, Build starts SelfAd and runs
// frames until the board has its entries and icons, and the tests then compare the entries in
// memory with the record in PlayerPrefs. Package lists and saved records have to be in place
// before Build, since the first states and the order of the entries depend on them.
class AdRewardBoardTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // This application id comes back as utm_source=c.d in the store addresses the first test
        // expects.
        UseServices({{"appId", "c.d"}});
        // Shortens the wait between download attempts so a retry does not use up the time Build
        // allows.
        VantorSDK::AssetDownloader::Instance()->SetRetryBackoff(0.01);
        std::ifstream in(std::string(FH_SOURCE_DIR) + "/assets/SelfAd/icon/sample_icon_1.png", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        png_ = s.str();
    }
    void TearDown() override {
        // The package list belongs to the platform, not to this fixture, so it is emptied to keep
        // one test's installed apps out of the next.
        engine::Platform::DesktopPackages().SetPackages({});
        KitFixture::TearDown();
    }
    // A catalogue of the given apps (id, store address), each with a picture and an icon of its own.
    void ServeCatalogue(const std::vector<std::pair<std::string, std::string>>& apps) {
        json icons = json::array(), list = json::array();
        for (const auto& [id, url] : apps) {
            // An icon entry is file name, weight and app id in one string, as in
            // "com.a.png,1,com.a". The id ties the icon to its app.
            icons.push_back(id + ".png,1," + id);
            list.push_back({{"url", url},
                            {"priority", 1},
                            {"id", id},
                            {"title", "T " + id},
                            {"desc", "D " + id},
                            {"reward", 7},
                            {"portrait_pic", {"p.png"}}});
            server_.Set("/content/remote_config/icon/" + id + ".png", {200, png_});
        }
        server_.Set("/content/remote_config/pic/p.png", {200, png_});
        server_.Set("/content/remote_config/conf/normal.conf",
                    {200, json({{"show", "true"}, {"icon", icons}, {"app", list}}).dump()});
    }
    // Starts the catalogue and runs until the board is built and every icon has reached it.
    AdRewardBoard& Build(size_t apps) {
        SelfAd::Get().Init("", "", "");
        AdRewardBoard* board = nullptr;
        // EXPECT is used because the fatal ASSERT form needs a function returning void. On a
        // time-out the test is marked failed but goes on with the board as it stands.
        EXPECT_TRUE(RunUntil([&] {
            board = AdRewardBoard::Instance();
            // entries() is an optional, so it must be checked before the loop below dereferences
            // it.
            if (!board->inited || !board->entries()) return false;
            size_t withIcon = 0;
            // Adds one for each entry whose icon is filled in, so the wait ends only when the
            // number asked for has arrived.
            for (const auto& e : *board->entries()) withIcon += !e.icon.empty();
            return withIcon >= apps;
        }));
        return *board;
    }
    static std::vector<std::string> Ids(const std::vector<AdRewardSave>& list) {
        std::vector<std::string> ids;
        for (const auto& e : list) ids.push_back(e.appId);
        return ids;
    }
    static json Stored() {
        // With nothing saved the text "null" is parsed, giving a null value of size 0; parsing an
        // empty string would throw instead.
        return json::parse(engine::PlayerPrefs::Instance().GetString(AdRewardBoard::kSaveKey, "null"));
    }
    std::string png_;
};

TEST_F(AdRewardBoardTest, AFirstBoardFollowsTheCatalogueAndThePackageList) {
    // Only com.b is installed, so the two entries must start in different states.
    engine::Platform::DesktopPackages().SetPackages({"com.b"});
    ServeCatalogue({{"com.a", "market://details?id=com.a"}, {"com.b", "https://127.0.0.1/store"}});
    AdRewardBoard& board = Build(2);

    const auto& entries = *board.entries();
    ASSERT_EQ(Ids(entries), (std::vector<std::string>{"com.a", "com.b"}));
    EXPECT_EQ(entries[0].state, AdRewardSave::APP_STATE_NOT_INTALL);
    EXPECT_EQ(entries[1].state, AdRewardSave::APP_STATE_INSTALLED);
    // The address already has a query, so the campaign parameters are joined with "&"; the next
    // one has none and gets "?".
    EXPECT_EQ(entries[0].url, "market://details?id=com.a&utm_source=c.d&utm_campaign=more");
    EXPECT_EQ(entries[1].url, "https://127.0.0.1/store?utm_source=c.d&utm_campaign=more");
    EXPECT_EQ(entries[0].title, "T com.a");
    EXPECT_EQ(entries[0].reward, 7);
    // The entry holds the path of the downloaded file in the cache, not the web address of the
    // icon.
    EXPECT_EQ(entries[0].icon,
              VantorSDK::AssetDownloader::CachePath(server_.Url("/content/remote_config/icon/com.a.png")));
    EXPECT_EQ(Stored().size(), 2u);
    // The state is saved as a number: 2 for installed here, and 3 once the reward has been taken
    // below. Renumbering the states would change the meaning of records already stored.
    EXPECT_EQ(Stored()[1]["state"], 2);

    // Installing com.a is seen on refresh; a rewarded app leaves the list but stays on the board.
    engine::Platform::DesktopPackages().SetPackages({"com.a", "com.b"});
    board.RefreshAllState();
    EXPECT_EQ(board.GetAdRewardList()[0].state, AdRewardSave::APP_STATE_INSTALLED);
    board.SetRewardGot("com.b");
    EXPECT_EQ(Ids(board.GetAdRewardList()), (std::vector<std::string>{"com.a"}));
    EXPECT_EQ(Stored()[1]["state"], 3);
}

TEST_F(AdRewardBoardTest, ALaterRunKeepsKnownStatesAndPutsNewAppsFirst) {
    // com.a was rewarded and is no longer in the package list; com.b was not installed but is now.
    // Both are stored without an icon, so Build(3) has to wait until all three have received one.
    const std::vector<AdRewardSave> stored = {
        {"com.a", AdRewardSave::APP_STATE_REWARED, "1.0", "old", "", "market://details?id=com.a", "", 3},
        {"com.b", AdRewardSave::APP_STATE_NOT_INTALL, "1.0", "old", "", "market://details?id=com.b", "", 3}};
    engine::PlayerPrefs::Instance().SetString(AdRewardBoard::kSaveKey, engine::ToJson(stored));
    engine::Platform::DesktopPackages().SetPackages({"com.b"});
    ServeCatalogue({{"com.a", "market://details?id=com.a"},
                    {"com.b", "market://details?id=com.b"},
                    {"com.new", "market://details?id=com.new"}});
    AdRewardBoard& board = Build(3);

    const auto& entries = *board.entries();
    // The new app is put in front, and the known ones keep their stored order behind it.
    ASSERT_EQ(Ids(entries), (std::vector<std::string>{"com.new", "com.a", "com.b"}));
    EXPECT_EQ(entries[1].state, AdRewardSave::APP_STATE_REWARED);
    EXPECT_EQ(entries[1].title, "old");  // only the icon of a known app changes
    EXPECT_FALSE(entries[1].icon.empty());
    EXPECT_EQ(entries[2].state, AdRewardSave::APP_STATE_INSTALLED);  // installed since the last run
    // com.a is still on the board but has been rewarded, so it is not offered again.
    EXPECT_EQ(Ids(board.GetAdRewardList()), (std::vector<std::string>{"com.new", "com.b"}));
}

TEST_F(AdRewardBoardTest, AnUnreadableRecordIsLoggedAndANewBoardIsBuilt) {
    // The first text is not JSON at all. The second is valid JSON, but an object where a list of
    // records is expected.
    for (const char* bad : {"{not json", "{\"appId\":\"com.a\"}"}) {
        SCOPED_TRACE(bad);
        engine::PlayerPrefs::Instance().SetString(AdRewardBoard::kSaveKey, bad);
        // Restarted after the bad text is written, so that the board starts afresh with that
        // record in the store.
        run_.Restart();
        EXPECT_FALSE(AdRewardBoard::Get().entries().has_value());
        EXPECT_TRUE(AdRewardBoard::Get().GetAdRewardList().empty());
    }
    ServeCatalogue({{"com.a", "market://details?id=com.a"}});
    // The second bad record is still stored at this point, and a catalogue must be enough to build
    // a board in spite of it.
    EXPECT_EQ(Ids(*Build(1).entries()), (std::vector<std::string>{"com.a"}));
}

}  // namespace
