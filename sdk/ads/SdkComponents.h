// Makes the kit's components known to screen templates.
#pragma once

namespace VantorSDK {

// "AdKitStartup", "UIGDPRConfirmDialog", "UIQuitWindow", "UILoadingAds", "SelfAdInterstitial", "SelfAdQuitDialog".
void RegisterSdkComponents();

}  // namespace VantorSDK
