// The overlay shown while an interstitial is being prepared: a dimmed screen that holds the taps.
#pragma once

#include "sdk/ads/UIDialog.h"

namespace VantorSDK {

class UILoadingAds : public UIDialog {
protected:
    // Held like the taps: the overlay closes when its interstitial is over, not before.
    bool OnBackKey() override { return true; }
};

}  // namespace VantorSDK
