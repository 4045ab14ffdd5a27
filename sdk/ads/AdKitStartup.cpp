#include "sdk/ads/AdKitStartup.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/RemoteSettingsClient.h"
#include "engine/platform/ServicesConfig.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/Config.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/ads/UIGDPRConfirmDialog.h"
#include "sdk/ads/WatchDog.h"
#include "sdk/promo/RemoteConfigProvider.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

AdKitStartup::AdKitStartup() = default;
// Callbacks handed to other services may run after this object is gone; they check the flag before
// using it.
AdKitStartup::~AdKitStartup() { *alive_ = false; }

void AdKitStartup::Start() {
    engine::ServicesConfig::Load();
    Config::Init();
    DataGDPRConfirm::Instance();
    std::weak_ptr<bool> alive = alive_;
    WatchDog::Instance()->CheckDog("", [this, alive] {
        if (auto a = alive.lock(); a && *a) OnWatchDog();
    });
}

void AdKitStartup::OnWatchDog() {
    WatchDog* dog = WatchDog::Instance();
    if (dog->isDog) VantorUtils::Log("WatchDog is bad state: True");
    ShowGDPRDialog();
    if (dog->isDog) return;
    if (!engine::ServicesConfig::Current().adsEnabled) {
        VantorUtils::Log("AdKitStartup ads are off in the services settings");
        return;
    }
    adConfig_ = std::make_shared<AdConfig>();
    if (AdSdk* sdk = AdSdk::Instance()) sdk->InitAds(gameObject(), adConfig_);
    nextPoll_ = engine::Time::unscaledTime() + kPollSeconds;
    std::weak_ptr<bool> alive = alive_;
    auto markDirty = [this, alive] {
        if (auto a = alive.lock(); a && *a) dirty_ = true;
    };
    if (engine::Application* app = engine::Application::Instance())
        app->Service<engine::RemoteSettingsClient>().AddUpdateListener(markDirty);
    RemoteConfigProvider::SetLoadedListener(markDirty);
}

// Needs the watchdog's isInit, either isDog or isTeu, and GetGDPRFirstShow() to be true; returns
// true only if the dialog was created and shown.
bool AdKitStartup::ShowGDPRDialog() {
    WatchDog* dog = WatchDog::Instance();
    DataGDPRConfirm* consent = DataGDPRConfirm::Instance();
    if (!dog || !consent || !dog->isInit || !(dog->isDog || dog->isTeu) || !consent->GetGDPRFirstShow()) return false;
    auto* dialog = UIDialog::Create<UIGDPRConfirmDialog>(gameObject(), UIGDPRConfirmDialog::kTemplate);
    if (!dialog) return false;
    dialog->Show();
    return true;
}

void AdKitStartup::Update() {
    if (!adConfig_) return;
    const double now = engine::Time::unscaledTime();
    // Until ready the configuration is read every 0.1 s (the fallback's timing counts on it);
    // afterwards only when a source announced new values.
    if (adConfig_->isInit ? !dirty_ : now < nextPoll_) return;
    dirty_ = false;
    nextPoll_ = now + kPollSeconds;
    adConfig_->Init();
    if (adConfig_->isInit && !announcedReady_) {
        announcedReady_ = true;
        std::string list;
        for (const auto& p : adConfig_->providers()) list += (list.empty() ? "" : ",") + p;
        VantorUtils::Log("AdKitStartup configuration ready, providers = " + list);
        if (AdSdk* sdk = AdSdk::Instance()) sdk->OnConfigReady();
        if (onConfigReady) onConfigReady(*adConfig_);
    }
}

void AdKitStartup::OnApplicationPause(bool paused) {
    // Acts on resume only, and then only if the settings client exists and has started.
    if (paused || !adConfig_) return;
    if (engine::Application* app = engine::Application::Instance())
        if (auto* settings = app->FindService<engine::RemoteSettingsClient>(); settings && settings->started())
            settings->Refresh();
}

}  // namespace VantorSDK
