// The "own" adapter: the self-promotion catalogue as one more source of interstitials for the mediation core.
#pragma once

// Init hands the "own_opts" addresses ("conf", "icon_url", "pic_url") to SelfAd. An interstitial
// is loaded while the catalogue has something to show. Each show makes a SelfAdInterstitial under
// the canvas; with nothing to show (no unit, or a picture that cannot be shown) it reports
// ad_closed at once, so the game waiting for it goes on. "SELFAD_CLOSED" becomes ad_closed.

#include <memory>

#include "engine/core/Ref.h"
#include "sdk/ads/AdBase.h"
#include "sdk/promo/SelfAdUnit.h"

namespace VantorSDK {

class SelfAdInterstitial;

class SelfAdWrapper : public AdBase {
public:
    SelfAdWrapper();
    ~SelfAdWrapper() override;

    std::string ToString() const override { return "own"; }
    void Init(engine::GameObject* go, const AdConfig* conf, bool gdprState, EventCallback callback) override;
    void ChangeParent(engine::GameObject* go) override;
    bool IsInterstitalLoaded() override;
    void ShowInterstitial() override;
    // Shows a unit (the bottom bar's icon, or the place "interstitial").
    void ShowInterstitial(std::optional<SelfAdUnit> unit);

private:
    engine::Ref<engine::GameObject> canvasGo;
    engine::Ref<SelfAdInterstitial> uiInterstitial;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace VantorSDK
