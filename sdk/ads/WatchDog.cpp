/*
 * Asks a server whether ads are blocked and holds callers until it replies. CheckDog queues the
 * callback and keeps to one request at a time; the reply passes through OnReply and ParseReply to
 * Answer, which sets the public flags and runs the queue. Without a usable reply isInit stays
 * false and the callbacks stay queued.
 */
#include "sdk/ads/WatchDog.h"

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/net/HttpPolicy.h"
#include "engine/platform/ServicesConfig.h"
#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

bool WatchDog::ParseReply(std::string_view text, bool& isHit, bool& isTeu, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    const auto parsed = engine::JsonText::Parse<nlohmann::json>(text);
    if (!parsed) return fail("the reply is not JSON");
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return fail("the reply is not a JSON object");
    const auto hit = doc.find("is_hit");
    if (hit == doc.end() || !hit->is_number_integer()) return fail("the reply has no integer is_hit");
    const auto teu = doc.find("is_teu");
    if (teu != doc.end() && !teu->is_number_integer()) return fail("the reply's is_teu is not an integer");
    // The outputs are written after all the checks, so a refused reply leaves them as they were.
    // Only 1 counts as true: is_hit 1 without is_teu gives true and false, while is_hit 2 gives
    // false.
    isHit = hit->get<long long>() == 1;
    isTeu = teu != doc.end() && teu->get<long long>() == 1;
    return true;
}

std::string WatchDog::RequestUrl(const std::string& url, const std::string& appId, int64_t utcSeconds) {
    return url + "?req=" + engine::HttpPolicy::Escape(appId) + "&t=" + std::to_string(utcSeconds);
}

void WatchDog::CheckDog(const std::string& url, std::function<void()> callback) {
    if (isInit) {
        if (callback) callback();
        return;
    }
    if (callback) waiting_.push_back(std::move(callback));
    if (asking_) return;
    const auto& services = engine::ServicesConfig::Current();
    // An address given by the caller wins over the configured one.
    const std::string base = url.empty() ? services.watchdogUrl : url;
    if (base.empty()) {
        VantorUtils::Log("WatchDog no watchdog address is configured: the run is cleared");
        Answer(false, false);
        return;
    }
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (!downloader) return;
    // Set before the request, so that a reply delivered during the call can still clear it in
    // OnReply.
    asking_ = true;
    const std::string address = RequestUrl(base, services.appId, VantorUtils::GetTimeStamp(true));
    VantorUtils::Log("WatchDog CheckDog " + engine::HttpPolicy::Redact(base));
    downloader->DownloadContent(address, 0, 3, [self = engine::Ref<WatchDog>(this)](const DownloadResult& result) {
        WatchDog* dog = self.get();
        if (!dog) return;
        dog->OnReply(result);
    });
}

void WatchDog::OnReply(const DownloadResult& result) {
    // Cleared on failure too, so a later CheckDog can send a new request.
    asking_ = false;
    bool hit = false, teu = false;
    std::string why;
    if (!result.ok) {
        VantorUtils::LogWarning("WatchDog no answer (" + result.error + "): advertising stays off for this run");
        return;
    }
    if (!ParseReply(result.content, hit, teu, &why)) {
        VantorUtils::LogWarning("WatchDog no answer (" + why + "): advertising stays off for this run");
        return;
    }
    Answer(hit, teu);
}

void WatchDog::Answer(bool hit, bool teu) {
    isDog = hit;
    isTeu = teu;
    isInit = true;
    VantorUtils::Log(std::string("WatchDog answered: is_hit = ") + (hit ? "1" : "0") +
                     ", is_teu = " + (teu ? "1" : "0"));
    // The queue is moved out before it runs, so a callback may call CheckDog without disturbing
    // the loop; that call is answered at once because isInit is already set.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& cb : callbacks) cb();
}

}  // namespace VantorSDK
