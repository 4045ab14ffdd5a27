/*
 * Downloads the fallback CSV once for all providers and answers lookups from its rows.
 * FetchFromCDN drops calls while a request runs, during the wait after a failure and once the file
 * has loaded. Its callback uses static state alone, so it does not depend on any provider object
 * still existing.
 */
#include "sdk/promo/RemoteConfigProvider.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/net/HttpPolicy.h"
#include "engine/platform/ServicesConfig.h"
#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/CsvParser.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

std::string RemoteConfigProvider::GetValueFromCache(const std::string& key) {
    for (const auto& row : configs)
        if (row.key == key) return row.value;
    return "";
}

std::string RemoteConfigProvider::FallbackUrl() {
    const auto& s = engine::ServicesConfig::Current();
    if (s.assetServerUrl.empty() || s.appId.empty()) return "";
    std::string base = s.assetServerUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/vantor/unity_remote_config/" + engine::HttpPolicy::Escape(s.appId) + ".csv";
}

// The loaded listener is cleared as well and has to be set again afterwards.
void RemoteConfigProvider::ResetShared() {
    isFromCDN = false;
    configs.clear();
    inFlight_ = false;
    nextAt_ = 0;
    wait_ = kFirstWait;
    requests_ = 0;
    loggedUnconfigured_ = false;
    loaded_ = nullptr;
}

void RemoteConfigProvider::FetchFromCDN() {
    if (isFromCDN || inFlight_) return;
    const double now = engine::Time::unscaledTime();
    if (now < nextAt_) return;
    const std::string url = FallbackUrl();
    if (url.empty()) {
        if (!loggedUnconfigured_) VantorUtils::Log("RemoteConfig fallback: the asset server is not configured");
        loggedUnconfigured_ = true;
        return;
    }
    AssetDownloader* downloader = AssetDownloader::Instance();
    // No timer has been changed yet, so the next call tries again at once.
    if (!downloader) return;
    inFlight_ = true;
    ++requests_;
    VantorUtils::Log("RemoteConfig fallback: requesting " + engine::HttpPolicy::Redact(url));
    downloader->DownloadContent(url, 0, 3, [](const DownloadResult& result) {
        inFlight_ = false;
        std::vector<RemoteConfigObject> rows;
        // LoadObjects fails just for oversized text. A file without data rows therefore counts as
        // loaded and ends further requests.
        if (result.ok && CsvParser::LoadObjects(result.content, true, rows)) {
            configs = std::move(rows);
            isFromCDN = true;
            VantorUtils::Log("RemoteConfig fallback: " + std::to_string(configs.size()) + " rows loaded");
            // The rows and isFromCDN are set first, so the listener already reads the new values.
            if (loaded_) loaded_();
            return;
        }
        nextAt_ = engine::Time::unscaledTime() + wait_;
        VantorUtils::LogWarning("RemoteConfig fallback failed (" + (result.ok ? "unusable file" : result.error) +
                                "); next request in " + std::to_string(static_cast<int>(wait_)) + " s");
        // Doubling comes after nextAt_ is set, giving waits of 15, 30, 60, 120, 240, 480 and then
        // 600 s.
        wait_ = std::min(kLongestWait, wait_ * 2);
    });
}

}  // namespace VantorSDK
