/*
 * Fetches texts and files over HTTP and hands the outcome to everyone who asked. A download is a
 * task in taskList plus its waiting callbacks in taskDict, linked by a key of "t" or "f" and the
 * address's MD5; the two entries are added and removed together. Download and Update call
 * StartDue, which gives due tasks to Attempt; the reply returns through Finished, which schedules
 * a retry or answers the callbacks. Download does not consult the cache, so a caller content with
 * a stored file asks GetCachedAssetFilePath first.
 */
#include "sdk/promo/AssetDownloader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/storage/DataFolder.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace fs = std::filesystem;

namespace {
bool IsCacheName(const std::string& name) {
    return name.size() == 32 && std::all_of(name.begin(), name.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
// A cache file's temporary twin left by a write that was cut short.
bool IsCacheLeftover(const std::string& name) {
    // 37 is the 32 hash digits plus the five characters of ".tmp-", so at least one more character
    // must follow.
    return name.size() > 37 && IsCacheName(name.substr(0, 32)) && name.compare(32, 5, ".tmp-") == 0;
}
}  // namespace

void AssetDownloader::Awake() {
    const int removed = EvictCache(kCacheBytes, kCacheSeconds);
    if (removed > 0) VantorUtils::Log("AssetDownloader evicted " + std::to_string(removed) + " cache files");
}

// HTTP callbacks hold a weak reference to alive_ and check the pointer inside, so clearing it
// makes a late reply return without touching the destroyed object.
void AssetDownloader::OnDestroy() {
    *alive_ = nullptr;
    engine::Singleton<AssetDownloader>::OnDestroy();
}

std::string AssetDownloader::CachePath(const std::string& url) {
    return (engine::DataFolder::Current().Root() / VantorUtils::Md5Sum(url)).string();
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) const {
    const std::string path = CachePath(url);
    return engine::DataFolder::FileExists(path) ? path : std::string();
}

bool AssetDownloader::IsTaskExisted(const std::string& hashKey) const {
    return taskDict.count("t" + hashKey) > 0 || taskDict.count("f" + hashKey) > 0;
}

void AssetDownloader::Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache,
                               DownloadCallback callback) {
    const std::string hash = VantorUtils::Md5Sum(url);
    const std::string key = (isContent ? "t" : "f") + hash;
    // A request that joins an existing task adds just its callback: its own delay, retry and
    // disableCache are dropped and the first requester's stay in force.
    if (auto it = taskDict.find(key); it != taskDict.end()) {
        it->second.push_back(std::move(callback));
        return;
    }
    auto task = std::make_unique<DownloadTask>();
    task->url = url;
    task->callback = callback;
    task->delay = delay;
    // The count excludes the first attempt: 3 allows four attempts, and the cap of 10 allows
    // eleven.
    task->retry = std::clamp(retry, 0, 10);
    task->hashKey = hash;
    task->isContent = isContent;
    task->disableCache = disableCache;
    task->taskKey = key;
    taskDict[key].push_back(std::move(callback));
    taskList.push_back(std::move(task));
    StartDue();
}

void AssetDownloader::Update() { StartDue(); }

void AssetDownloader::StartDue() {
    const double now = engine::Time::unscaledTime();
    std::size_t running = 0;
    // Slots are counted afresh from the running flags. A task waiting for its retry takes no slot
    // and is passed over, so with two running and one waiting, the next queued task can start.
    for (const auto& t : taskList) running += t->running ? 1 : 0;
    for (auto& t : taskList) {
        if (running >= kParallel) break;
        if (t->running || t->notBefore > now) continue;
        Attempt(*t);
        ++running;
    }
}

void AssetDownloader::Attempt(DownloadTask& task) {
    task.running = true;
    ++task.attempts;
    ++attemptsMade_;
    engine::HttpRequest request;
    request.url = task.url;
    request.kind = task.isContent ? engine::HttpPolicy::BodyKind::Text : engine::HttpPolicy::BodyKind::File;
    request.noExpectContinue = task.disableCache;
    std::weak_ptr<AssetDownloader*> alive = alive_;
    const std::string key = task.taskKey;
    engine::ServicesConfig::Http().Get(std::move(request), [alive, key](const engine::HttpResponse& r) {
        auto self = alive.lock();
        if (!self || !*self) return;
        (*self)->Finished(key, r.ok, r.body, r.error, r.status);
    });
}

void AssetDownloader::Finished(const std::string& key, bool ok, std::string body, std::string error, int status) {
    auto it = std::find_if(taskList.begin(), taskList.end(), [&](const auto& t) { return t->taskKey == key; });
    if (it == taskList.end()) return;
    DownloadTask& task = **it;
    task.running = false;

    DownloadResult result;
    result.status = status;
    if (ok && !task.isContent) {
        const std::string path = CachePath(task.url);
        if (engine::DataFolder::WriteFileAtomic(path, body)) {
            result.ok = true;
            result.content = path;
        } else {
            ok = false;
            error = "the cache file could not be written";
        }
    } else if (ok) {
        result.ok = true;
        result.content = std::move(body);
    }
    if (!ok && task.retry > 0) {
        --task.retry;
        // attempts already includes the one that just failed. With backoff_ at 1, the third
        // failure waits 1 * 2^2 = 4 s, and the seventh would give 64 s, cut to 60.
        const double wait = std::min(60.0, backoff_ * std::pow(2.0, task.attempts - 1));
        task.notBefore = engine::Time::unscaledTime() + wait;
        VantorUtils::Log("AssetDownloader attempt " + std::to_string(task.attempts) + " failed (" + error +
                         "), retry in " + std::to_string(static_cast<int>(wait)) + " s");
        return;
    }
    if (!ok) {
        result.error = error;
        VantorUtils::LogWarning("AssetDownloader gave up after " + std::to_string(task.attempts) +
                                " attempts: " + error);
    }
    // The callbacks are moved out and both entries erased before anyone is called, because a
    // callback may call Download and change these containers. The task reference is dead once
    // taskList.erase has run.
    std::vector<DownloadCallback> callbacks = std::move(taskDict[key]);
    taskDict.erase(key);
    taskList.erase(it);
    for (auto& cb : callbacks)
        if (cb) cb(result);
    StartDue();
}

int AssetDownloader::EvictCache(std::uint64_t maxBytes, int64_t maxAgeSeconds) {
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        std::uint64_t size;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (const auto& e : fs::directory_iterator(engine::DataFolder::Current().Root(), ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file(ec)) continue;
        if (IsCacheLeftover(name)) {
            removed += fs::remove(e.path(), ec) ? 1 : 0;
            continue;
        }
        // The data folder can hold other files too, so anything not named like a cache hash stays.
        if (!IsCacheName(name)) continue;
        const auto time = e.last_write_time(ec);
        const auto size = e.file_size(ec);
        if (ec) continue;
        if (now - time > std::chrono::seconds(maxAgeSeconds)) {
            removed += fs::remove(e.path(), ec) ? 1 : 0;
            continue;
        }
        entries.push_back({e.path(), time, size});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    std::uint64_t total = 0;
    for (const auto& e : entries) total += e.size;
    for (const auto& e : entries) {
        // With a limit of 64 MiB and 70 MiB stored, removing the oldest file of 4 MiB leaves 66,
        // and the next of 5 MiB leaves 61, which ends the loop. A file that cannot be removed
        // stays in the total, so a newer one goes in its place.
        if (total <= maxBytes) break;
        if (fs::remove(e.path, ec)) {
            total -= e.size;
            ++removed;
        }
    }
    return removed;
}

}  // namespace VantorSDK
