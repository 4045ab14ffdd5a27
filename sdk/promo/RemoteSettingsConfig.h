// The remote configuration source the kit uses: the remote settings service, then the CSV fallback.
#pragma once

// An empty "ad_provider" read is counted at most once per retryDelay seconds; after maxRetryTimes
// counted reads the fallback file is requested (RemoteConfigProvider::FetchFromCDN paces repeats).
// Times are unscaled game seconds since start. The counters are shared by every instance.

#include <map>
#include <string>

#include "sdk/promo/RemoteConfigProvider.h"

namespace engine {
class RemoteSettingsClient;
}

namespace VantorSDK {

class RemoteSettingsConfig : public RemoteConfigProvider {
public:
    float retryDelay = 3;
    int maxRetryTimes = 5;
    bool isAvailable = false;
    static inline int retryTimes = 0;
    static inline double retryStartTime = 0;

    // The settings service to read (not owned; nullptr: the application's service).
    explicit RemoteSettingsConfig(engine::RemoteSettingsClient* service = nullptr) : service_(service) {}

    void Init() override;
    std::string GetValue(const std::string& key) override;

    static void ResetCounters() {
        retryTimes = 0;
        retryStartTime = 0;
    }

private:
    void CheckAvailability(const std::string& value);
    // With no remote settings address, the services settings' "sampleRemoteSettings" stand in.
    std::string SampleValue(const std::string& key);
    bool loggedSample_ = false;

    engine::RemoteSettingsClient* service_;
    std::map<std::string, std::string> logged_;
};

}  // namespace VantorSDK
