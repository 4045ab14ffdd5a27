// Starts the kit on the desktop: build settings, the watchdog, the consent question, the configuration.
#pragma once

// Sits on the canvas the kit's dialogs appear on. On its first frame: loads the services settings
// and the kit's build settings (Config) and asks the watchdog. When the watchdog answers, the
// consent dialog is shown if eligible (before any ad can be requested); then, if the run is
// cleared and the services settings say ads run, the advertising configuration is made and read
// every 0.1 s until it is ready, and after that again whenever the remote values change. On return
// to the foreground the remote settings are fetched again.
//
// The mediation core (AdSdk) gets the configuration as soon as it is made and hears when it is
// first ready; onConfigReady is told as well.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace VantorSDK {

class AdConfig;

class AdKitStartup : public engine::Behaviour {
public:
    static constexpr double kPollSeconds = 0.1;

    AdKitStartup();
    ~AdKitStartup() override;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    AdConfig* adConfig() const { return adConfig_.get(); }
    // Shows the consent dialog under this object when the watchdog has answered, either flag is
    // set and the dialog was never shown. True when it was shown.
    bool ShowGDPRDialog();

    static inline std::function<void(AdConfig&)> onConfigReady;

private:
    void OnWatchDog();

    std::shared_ptr<AdConfig> adConfig_;
    double nextPoll_ = 0;
    bool dirty_ = false;
    bool announcedReady_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace VantorSDK
