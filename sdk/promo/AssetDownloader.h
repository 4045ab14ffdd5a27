// The kit's downloader: texts and cached files by address, a few at a time, with retries.
#pragma once

// Requests for the same address and kind share one download (a text and a file request of one
// address are two downloads). Up to kParallel downloads run at once, oldest first; one that hangs
// ends at the HTTP time-out and holds up nobody else. A failed attempt is tried again after 1, 2,
// 4 ... seconds (doubling, at most a minute) while retries are left; after that every requester
// hears the error. Every request ends with its result or an error, on a later frame.
//
// A file download is written atomically to the data folder under the MD5 of its address, so a
// cache file is either whole or absent. At start the cache is trimmed: files older than 30 days go,
// then the oldest until the cache holds at most 64 MiB.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "sdk/promo/DownloadTask.h"

namespace VantorSDK {

class AssetDownloader : public engine::Singleton<AssetDownloader> {
public:
    static constexpr std::size_t kParallel = 3;
    static constexpr std::uint64_t kCacheBytes = 64ull << 20;
    static constexpr int64_t kCacheSeconds = 30ll * 86400;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache,
                  DownloadCallback callback);
    void DownloadContent(const std::string& url, float delay, int retry, DownloadCallback callback) {
        Download(true, url, delay, retry, false, std::move(callback));
    }
    void DownloadFile(const std::string& url, float delay, int retry, DownloadCallback callback) {
        Download(false, url, delay, retry, false, std::move(callback));
    }
    void DownloadFileDisableCache(const std::string& url, float delay, int retry, DownloadCallback callback) {
        Download(false, url, delay, retry, true, std::move(callback));
    }

    // A download of that MD5 key (text or file) is queued or running.
    bool IsTaskExisted(const std::string& hashKey) const;
    bool IsAssetCached(const std::string& url) const { return !GetCachedAssetFilePath(url).empty(); }
    std::string GetCachedAssetFilePath(const std::string& url) const;
    static std::string CachePath(const std::string& url);

    // Seconds of the first retry wait (tests shorten it).
    void SetRetryBackoff(double seconds) { backoff_ = seconds; }
    std::size_t queued() const { return taskList.size(); }
    std::uint64_t attemptsMade() const { return attemptsMade_; }

    // Removes cache files beyond the age or the total size given (oldest first); returns how many.
    static int EvictCache(std::uint64_t maxBytes, int64_t maxAgeSeconds);

private:
    void StartDue();
    void Attempt(DownloadTask& task);
    void Finished(const std::string& taskKey, bool ok, std::string body, std::string error, int status);

    std::deque<std::unique_ptr<DownloadTask>> taskList;
    std::map<std::string, std::vector<DownloadCallback>> taskDict;
    double backoff_ = 1.0;
    std::uint64_t attemptsMade_ = 0;
    std::shared_ptr<AssetDownloader*> alive_ = std::make_shared<AssetDownloader*>(this);
};

}  // namespace VantorSDK
