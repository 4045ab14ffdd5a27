/*
 * Offers self-promotion units from the SelfAd store through the AdBase interface. Init subscribes
 * to the dialog's closing broadcast and starts the store; a show then takes a unit, creates the
 * dialog under canvasGo and reports the outcome with SafeCallback. uiInterstitial refers to the
 * dialog from its creation until it closes or fails to show.
 */
#include "sdk/ads/SelfAdWrapper.h"

#include "engine/core/GameObject.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/Config.h"
#include "sdk/ads/SelfAdInterstitial.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/SelfAd.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

SelfAdWrapper::SelfAdWrapper() = default;
SelfAdWrapper::~SelfAdWrapper() { *alive_ = false; }

void SelfAdWrapper::Init(engine::GameObject* go, const AdConfig* conf, bool gdprState, EventCallback callback) {
    // The bus listener may outlive this wrapper, so it holds a weak reference to the flag: once
    // the wrapper is gone the lock fails and its members are not touched.
    std::weak_ptr<bool> alive = alive_;
    PubSub::AddListener<>(SelfAdInterstitial::SELFAD_CLOSED, BusListener<>(this, [this, alive] {
                              if (auto a = alive.lock(); a && *a) {
                                  uiInterstitial.reset(nullptr);
                                  SafeCallback(AdEvent::ad_closed);
                              }
                          }));
    AdBase::Init(go, conf, gdprState, std::move(callback));
    std::string confUrl, iconUrl, picUrl;
    if (conf)
        for (const auto& [key, value] : conf->GetOwnOpts()) {
            if (key == "conf") confUrl = value;
            if (key == "icon_url") iconUrl = value;
            if (key == "pic_url") picUrl = value;
        }
    canvasGo.reset(go);
    VantorUtils::Log("AdSdk selfad wrapper Init confUrl: " + confUrl);
    VantorUtils::Log("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    VantorUtils::Log("AdSdk selfad wrapper Init picUrl: " + picUrl);
    // With a null conf the three addresses are empty, and the store is still started with them.
    if (SelfAd* store = SelfAd::Instance()) {
        store->landscapeBuild = Config::AD_ORIENTATION == 1;
        store->Init(confUrl, iconUrl, picUrl);
    }
}

void SelfAdWrapper::ChangeParent(engine::GameObject* go) {
    goParent.reset(go);
    canvasGo.reset(go);
}

bool SelfAdWrapper::IsInterstitalLoaded() {
    SelfAd* store = SelfAd::Instance();
    return store && store->IsShowAd();
}

void SelfAdWrapper::ShowInterstitial() {
    VantorUtils::Log("SelfAdWrapper ShowInterstitial");
    SelfAd* store = SelfAd::Instance();
    ShowInterstitial(store ? store->GetAvaiableAd("interstitial", true) : std::nullopt);
}

void SelfAdWrapper::ShowInterstitial(std::optional<SelfAdUnit> unit) {
    // A dialog still referenced from an earlier show is reused, and SetAd replaces its unit.
    if (!uiInterstitial)
        uiInterstitial.reset(UIDialog::Create<SelfAdInterstitial>(canvasGo.get(), SelfAdInterstitial::kTemplate));
    SelfAdInterstitial* dialog = uiInterstitial.get();
    const bool have = unit.has_value();
    if (dialog) dialog->SetAd(std::move(unit));
    if (!dialog || !have || !dialog->ShowAdInterstitial()) {
        // Nothing to show: the game waiting for this advertisement goes on at once.
        VantorUtils::Log("SelfAdWrapper nothing to show");
        // Destroying the object directly bypasses Close and AfterClose, so SELFAD_CLOSED is not
        // broadcast and ad_closed is reported once, below.
        if (dialog) engine::GameObject::Destroy(dialog->gameObject());
        uiInterstitial.reset(nullptr);
        SafeCallback(AdEvent::ad_closed);
        return;
    }
    SafeCallback(AdEvent::ad_will_open);
}

}  // namespace VantorSDK
