/*
 * Merges the shipped settings with the data folder's override, checks them and keeps one current
 * copy in a function-local static. Load() reads both texts, has Parse() lay one over the other,
 * and passes the result to Set(), which stores it and hands a new policy to the application's HTTP
 * client if there is one by then. Http() covers the opposite order, giving the stored policy to a
 * client it has just brought into being. Until the first Set() the current settings are the
 * struct's defaults.
 */
#include "engine/platform/ServicesConfig.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/JsonText.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"

namespace engine {

// houseAds and sampleRemoteSettings are left out because Parse() checks and copies these two
// objects itself.
FH_JSON_RECORD(ServicesSettings, appId, appVersion, appName, watchdogUrl, remoteSettingsUrl, assetServerUrl,
               contentServerUrl, analyticsUrl, allowedHosts, plainHttpHosts, adsEnabled, connectTimeoutSeconds,
               requestTimeoutSeconds, openUrlsOnDesktop, keys)

namespace {

// References to this object stay valid for the whole run, but what they show changes with the next
// Set().
ServicesSettings& Stored() {
    static ServicesSettings settings;
    return settings;
}

// Gives an empty object for absent or unusable text, so Parse() can merge the result without
// further checks. Valid JSON of another kind, such as a list, is refused as well.
nlohmann::json ObjectOf(std::string_view text, const char* source) {
    if (text.empty()) return nlohmann::json::object();
    std::string why = "not a JSON object";
    auto j = JsonText::Parse<nlohmann::json>(text, &why, ServicesConfig::kMaxFileBytes);
    if (!j || !j->is_object()) {
        spdlog::error("services: {} is {}; it is ignored", source, j ? "not a JSON object" : why);
        return nlohmann::json::object();
    }
    return std::move(*j);
}

}  // namespace

ServicesSettings ServicesConfig::Parse(std::string_view shipped, std::string_view override) {
    nlohmann::json merged = ObjectOf(shipped, "the shipped file");
    const nlohmann::json patch = ObjectOf(override, "the data folder's file");
    // Members are replaced whole at the top level only: with shipped keys a and b, an override
    // whose "keys" holds just a leaves no b.
    for (const auto& [key, value] : patch.items()) merged[key] = value;
    ServicesSettings out;
    if (!FromJsonValue(merged, out)) return ServicesSettings{};
    auto clampTime = [](double& seconds, double fallback) {
        // Written as a negated test so that a value that is not a number fails it too. 600 is
        // kept, while 0 and 601 both give the fallback.
        if (!(seconds > 0) || seconds > 600) {
            spdlog::warn("services: a time-out of {} s is out of range; {} s is used", seconds, fallback);
            seconds = fallback;
        }
    };
    for (const char* name : {"houseAds", "sampleRemoteSettings"}) {
        auto it = merged.find(name);
        if (it == merged.end()) continue;
        if (!it->is_object()) {
            spdlog::warn("services: {} is not an object; it is ignored", name);
            continue;
        }
        (std::string_view(name) == "houseAds" ? out.houseAds : out.sampleRemoteSettings) = *it;
    }
    // The fallbacks repeat the defaults in ServicesSettings, so a change to one belongs in the
    // other.
    clampTime(out.connectTimeoutSeconds, 10);
    clampTime(out.requestTimeoutSeconds, 30);
    for (auto& h : out.allowedHosts) std::transform(h.begin(), h.end(), h.begin(), ::tolower);
    return out;
}

const ServicesSettings& ServicesConfig::Load() {
    const std::string shipped = Resources::LoadText(kResource, kMaxFileBytes).value_or("");
    const std::string override = DataFolder::Current().ReadText(kOverrideFile, kMaxFileBytes).value_or("");
    if (shipped.empty()) spdlog::warn("services: the shipped file is missing; every service is off");
    Set(Parse(shipped, override));
    // Bound after Set(), so the log lines below show the settings in force and not the ones they
    // replaced.
    const ServicesSettings& s = Stored();
    const std::pair<const char*, const std::string*> addresses[] = {{"watchdog", &s.watchdogUrl},
                                                                    {"remote settings", &s.remoteSettingsUrl},
                                                                    {"asset server", &s.assetServerUrl},
                                                                    {"content server", &s.contentServerUrl},
                                                                    {"analytics collector", &s.analyticsUrl}};
    for (const auto& [name, url] : addresses) {
        if (url->empty())
            spdlog::info("services: the {} address is not configured", name);
        else
            spdlog::info("services: {} at {}", name, HttpPolicy::Redact(*url));
    }
    for (const auto& [name, value] : s.keys) spdlog::info("services: key {} = {}", name, Redact(value));
    spdlog::info("services: app {} {}, ads {}", s.appId, s.appVersion, s.adsEnabled ? "on" : "off");
    Platform::DesktopUrls().SetHandOff(s.openUrlsOnDesktop);
    return s;
}

const ServicesSettings& ServicesConfig::Current() { return Stored(); }

void ServicesConfig::Set(ServicesSettings settings) {
    Stored() = std::move(settings);
    // The settings have been moved from by now, so the policy is built from the stored copy.
    if (Application* app = Application::Instance())
        if (HttpClient* http = app->FindService<HttpClient>()) http->SetPolicy(Policy(Stored()));
}

HttpPolicy ServicesConfig::Policy(const ServicesSettings& s) {
    HttpPolicy p;
    p.allowedHosts = s.allowedHosts;
    p.plainHttpHosts = s.plainHttpHosts;
    p.connectTimeoutSeconds = s.connectTimeoutSeconds;
    p.totalTimeoutSeconds = s.requestTimeoutSeconds;
    return p;
}

HttpClient& ServicesConfig::Http() {
    Application* app = Application::Instance();
    if (!app) {
        // Outside a running application (tools, some tests) the client is pumped by its user.
        static HttpClient loose;
        // Set() only reaches the application's client, so this one gets the current policy again
        // at every call.
        loose.SetPolicy(Policy(Stored()));
        return loose;
    }
    // Has to be asked before Service(), since afterwards there is a client in either case and a
    // new one could not be told from an old one.
    const bool fresh = app->FindService<HttpClient>() == nullptr;
    HttpClient& http = app->Service<HttpClient>();
    if (fresh) http.SetPolicy(Policy(Stored()));
    return http;
}

std::string ServicesConfig::Redact(std::string_view secret) {
    if (secret.empty()) return "(empty)";
    // The tail is shown only for more than eight characters, so a short secret is not half given
    // away: 12 characters give "(12 characters, ending wxyz)", 8 give "(8 characters)".
    const std::string tail = secret.size() > 8 ? std::string(secret.substr(secret.size() - 4)) : "";
    return "(" + std::to_string(secret.size()) + " characters" + (tail.empty() ? "" : ", ending " + tail) + ")";
}

}  // namespace engine
