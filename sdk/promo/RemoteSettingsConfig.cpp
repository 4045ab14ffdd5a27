#include "sdk/promo/RemoteSettingsConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/RemoteSettingsClient.h"
#include "engine/platform/ServicesConfig.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void RemoteSettingsConfig::Init() {
    if (!service_) {
        if (engine::Application* app = engine::Application::Instance()) {
            engine::ServicesConfig::Http();  // the client with the services' policy
            service_ = &app->Service<engine::RemoteSettingsClient>();
        }
    }
    if (service_) {
        service_->AddUpdateListener([] { VantorUtils::Log("RemoteSettingsConfig remote settings updated"); });
        if (!service_->started()) {
            service_->SetAddress(engine::ServicesConfig::Current().remoteSettingsUrl);
            service_->Start();
        }
    }
    // This is set even without a service, so empty reads can still lead to the fallback file.
    ready = true;
}

std::string RemoteSettingsConfig::GetValue(const std::string& key) {
    if (!ready) return "";
    std::string value = service_ ? service_->GetString(key) : std::string();
    if (value.empty()) value = SampleValue(key);
    if (isFromCDN)
        value = GetValueFromCache(key);
    else if (!isAvailable && key == "ad_provider")
        CheckAvailability(value);
    auto [it, fresh] = logged_.try_emplace(key, value);
    if ((fresh && !value.empty()) || (!fresh && it->second != value)) {
        it->second = value;
        VantorUtils::Log("RemoteSettingsConfig GetValue key = " + key + ", length = " + std::to_string(value.size()) +
                         ", ready = " + (ready ? "True" : "False") + (isFromCDN ? ", from the fallback file" : ""));
    }
    return value;
}

std::string RemoteSettingsConfig::SampleValue(const std::string& key) {
    const engine::ServicesSettings& services = engine::ServicesConfig::Current();
    if (!services.remoteSettingsUrl.empty()) return "";
    const auto it = services.sampleRemoteSettings.find(key);
    if (it == services.sampleRemoteSettings.end() || !it->is_string()) return "";
    if (!loggedSample_) {
        loggedSample_ = true;
        VantorUtils::Log("RemoteSettingsConfig no remote settings address: the services file's sample values are used");
    }
    return it->get<std::string>();
}

void RemoteSettingsConfig::CheckAvailability(const std::string& value) {
    if (isAvailable) return;
    if (!value.empty()) {
        isAvailable = true;
        return;
    }
    if (retryTimes >= maxRetryTimes) {
        FetchFromCDN();
        return;
    }
    const double now = engine::Time::unscaledTime();
    if (retryStartTime == 0) {
        ++retryTimes;
        // Zero means that no waiting period is open, so a read at time 0 stores a tiny positive
        // number. With steady reads from 10 s and the default delay of 3 s, counts fall at about
        // 10, 13, 16, 19 and 22 s.
        retryStartTime = now > 0 ? now : 1e-9;
    } else if (now - retryStartTime >= retryDelay) {
        retryStartTime = 0;
    }
}

}  // namespace VantorSDK
