// The downloader: shared downloads, separate text and file tasks, retries with waits, errors, the cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/VantorUtils.h"
#include "tests/sdk/promo/KitFixture.h"

namespace VantorSDK {
namespace {

namespace fs = std::filesystem;

// Drives the downloader through the local test server, whose request counts show what really went
// over the network. Requests are started with callbacks, and the fixture runs frames until the
// results arrive. The retry test measures waits in game time, and the eviction test calls
// EvictCache directly on files with made-up sizes and ages. The retry wait is left at its default
// here, because its length is part of what is checked.
class AssetDownloaderTest : public KitFixture {};

TEST_F(AssetDownloaderTest, RequestsOfOneAddressShareADownloadButTextAndFileAreSeparate) {
    server_.Set("/pic.png", {200, "PNGDATA"});
    const std::string url = server_.Url("/pic.png");
    std::vector<DownloadResult> texts, files;
    auto* d = AssetDownloader::Instance();
    d->DownloadContent(url, 0, 0, [&](const DownloadResult& r) { texts.push_back(r); });
    d->DownloadContent(url, 0, 0, [&](const DownloadResult& r) { texts.push_back(r); });
    d->DownloadFile(url, 0, 0, [&](const DownloadResult& r) { files.push_back(r); });
    // Tasks are looked up by the MD5 of the address. The same digest names the cached file, as
    // checked below.
    EXPECT_TRUE(d->IsTaskExisted(VantorUtils::Md5Sum(url)));
    ASSERT_TRUE(RunUntil([&] { return texts.size() == 2 && files.size() == 1; }));
    // Three requests make two fetches: the two text requests share one, and the file request has
    // its own.
    EXPECT_EQ(server_.Count("/pic.png"), 2);
    EXPECT_EQ(texts[0].content, "PNGDATA");
    EXPECT_EQ(texts[1].content, "PNGDATA");
    ASSERT_TRUE(files[0].ok);
    // For a file download, content holds the path of the saved file rather than its bytes.
    EXPECT_EQ(files[0].content, (dir() / VantorUtils::Md5Sum(url)).string());
    EXPECT_EQ(d->GetCachedAssetFilePath(url), files[0].content);
    std::ifstream in(files[0].content);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PNGDATA");
    EXPECT_FALSE(d->IsTaskExisted(VantorUtils::Md5Sum(url)));
}

TEST_F(AssetDownloaderTest, AFailingAddressIsTriedRetryPlusOneTimesWithGrowingWaitsThenReportsTheError) {
    server_.Set("/down", {500, "busy"});
    std::optional<DownloadResult> result;
    // A retry count of 3 means four requests in all: the first and three more.
    AssetDownloader::Instance()->DownloadContent(server_.Url("/down"), 0, 3,
                                                 [&](const DownloadResult& r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return server_.Count("/down") == 1; }, 5));
    // Stops just short of the one-second wait, so a second request by now would mean the wait was
    // too short.
    Run(0.8);
    EXPECT_EQ(server_.Count("/down"), 1);  // the first wait is a second
    ASSERT_TRUE(RunUntil([&] { return server_.Count("/down") == 2; }, 1));
    // 1.7 s is past the length of the first wait but inside the second, which shows that the waits
    // grow.
    Run(1.7);
    EXPECT_EQ(server_.Count("/down"), 2);  // then two
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 10));
    EXPECT_EQ(server_.Count("/down"), 4);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, "HTTP status 500");
}

TEST_F(AssetDownloaderTest, AHangingDownloadHoldsUpNoOther) {
    server_.Set("/hang", {200, "", "text/plain", 0, false, true});
    server_.Set("/ok", {200, "fine"});
    std::optional<DownloadResult> hung, ok;
    auto* d = AssetDownloader::Instance();
    d->DownloadContent(server_.Url("/hang"), 0, 0, [&](const DownloadResult& r) { hung = r; });
    d->DownloadContent(server_.Url("/ok"), 0, 0, [&](const DownloadResult& r) { ok = r; });
    ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }, 5));
    EXPECT_FALSE(hung.has_value());
    // At 0.05 s a frame, 1000 game seconds are 20000 frames with at least 5 ms of sleep each, over
    // 100 s. If no answer comes, the 20 s real-time cap in RunUntil therefore ends the wait.
    ASSERT_TRUE(RunUntil([&] { return hung.has_value(); }, 1000, 0.05f, 5));  // the services' 3 s time-out
    EXPECT_FALSE(hung->ok);
}

TEST_F(AssetDownloaderTest, EvictionRemovesOldFilesLeftoversThenTheOldestBeyondTheSize) {
    auto put = [&](const std::string& name, std::size_t size, int daysOld) {
        // The temporary stream is closed at the end of this statement. The age must be set after
        // that, as writing would move the file's time back to now.
        std::ofstream(dir() / name) << std::string(size, 'x');
        fs::last_write_time(dir() / name, fs::file_time_type::clock::now() - std::chrono::hours(24 * daysOld));
    };
    const std::string a = VantorUtils::Md5Sum("a"), b = VantorUtils::Md5Sum("b"), c = VantorUtils::Md5Sum("c");
    put(a, 10, 40);  // too old
    put(b, 600, 3);  // oldest of the rest
    put(c, 600, 1);
    put(c + ".tmp-1-2", 5, 0);      // a write cut short
    put("prefs.sqlite", 5000, 90);  // not a cache file
    // The limits are 1000 bytes and 30 days. The 40-day file and the leftover go first; b and c
    // then total 1200 bytes, so the older b goes too and 600 remain. That makes three.
    // prefs.sqlite breaks both limits but is neither counted nor removed.
    EXPECT_EQ(AssetDownloader::EvictCache(1000, 30 * 86400), 3);
    EXPECT_FALSE(fs::exists(dir() / a));
    EXPECT_FALSE(fs::exists(dir() / b));
    EXPECT_TRUE(fs::exists(dir() / c));
    EXPECT_TRUE(fs::exists(dir() / "prefs.sqlite"));
}

}  // namespace
}  // namespace VantorSDK
