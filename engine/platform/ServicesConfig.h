// The program's service settings: its identity, the addresses it talks to and the hosts it may reach.
#pragma once

// Shipped defaults live in the resource "services" (assets/services.json); a file of the same form
// named "services.json" in the data folder overrides them member by member (tests point it at a
// loopback server). An empty address means the service is not configured; Load() says so once per
// address. A member of the wrong kind keeps its default and is logged. Keys (the "keys" object)
// are never logged in the clear: Redact() shows their length and last four characters.
//
//   {"appId": "...", "appVersion": "1.0.0", "appName": "...",
//    "watchdogUrl": "", "remoteSettingsUrl": "", "assetServerUrl": "", "contentServerUrl": "",
//    "analyticsUrl": "", "allowedHosts": [], "plainHttpHosts": [], "adsEnabled": true,
//    "connectTimeoutSeconds": 10, "requestTimeoutSeconds": 30, "openUrlsOnDesktop": false,
//    "keys": {}, "houseAds": {}, "sampleRemoteSettings": {}}

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpPolicy.h"

namespace engine {

class HttpClient;

struct ServicesSettings {
    std::string appId;
    std::string appVersion;
    std::string appName;
    std::string watchdogUrl;
    std::string remoteSettingsUrl;
    std::string assetServerUrl;
    std::string contentServerUrl;
    std::string analyticsUrl;
    std::vector<std::string> allowedHosts;
    std::vector<std::string> plainHttpHosts;
    bool adsEnabled = true;
    double connectTimeoutSeconds = 10;
    double requestTimeoutSeconds = 30;
    bool openUrlsOnDesktop = false;
    std::map<std::string, std::string> keys;
    // The house network's fill, latency and failure settings (HouseAdNetwork); an object.
    nlohmann::json houseAds = nlohmann::json::object();
    // The remote settings used when no remote settings address is configured; an object of strings.
    nlohmann::json sampleRemoteSettings = nlohmann::json::object();
};

class ServicesConfig {
public:
    static constexpr const char* kResource = "services";
    static constexpr const char* kOverrideFile = "services.json";
    // Either file larger than this is not read (logged); a file nested too deep is ignored whole.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    // Reads the shipped file and the data folder's override, and makes the result current.
    static const ServicesSettings& Load();
    // The settings from the two texts (either may be empty); problems are logged, never fatal.
    static ServicesSettings Parse(std::string_view shipped, std::string_view override);
    static const ServicesSettings& Current();
    static void Set(ServicesSettings settings);

    // The HTTP policy of these settings, and the program's HTTP client with it applied.
    static HttpPolicy Policy(const ServicesSettings& settings);
    static HttpClient& Http();

    // A secret for log lines: its length and last four characters only.
    static std::string Redact(std::string_view secret);
};

}  // namespace engine
