// The self-promotion interstitial: a promoted app's picture over the game; a tap on it opens the store.
#pragma once

// Made from "Prefabs/UIAdsWindow" by the "own" adapter for each show and destroyed when it closes,
// after broadcasting "SELFAD_CLOSED". The picture is read from its local file and checked
// (SelfAd::CheckPicture) before it becomes a texture; a picture that does not decode is deleted
// and the dialog closes at once. The close button and the back key (Escape) close it.

#include <optional>

#include "engine/core/Ref.h"
#include "sdk/ads/UIDialog.h"
#include "sdk/promo/SelfAdUnit.h"

namespace VantorSDK {

class SelfAdInterstitial : public UIDialog {
public:
    static constexpr const char* kTemplate = "UIAdsWindow";
    static constexpr const char* SELFAD_CLOSED = "SELFAD_CLOSED";
    static constexpr const char* SELF_AD_ICON_CLICK = "selfAdIconClick";

    void SetAd(std::optional<SelfAdUnit> unit);
    // Puts the picture in and shows the dialog; false (nothing shown) when the picture cannot be.
    bool ShowAdInterstitial();
    void OnPictureTap();

    void Start() override;

protected:
    void AfterClose() override;

private:
    std::optional<SelfAdUnit> unit_;
    bool closed_ = false;
};

}  // namespace VantorSDK
