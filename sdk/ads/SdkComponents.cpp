/*
 * Registers a factory for each of the kit's startup and dialog components, so that the component
 * registry can attach them to a game object by name.
 */
#include "sdk/ads/SdkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "sdk/ads/AdKitStartup.h"
#include "sdk/ads/SelfAdInterstitial.h"
#include "sdk/ads/SelfAdQuitDialog.h"
#include "sdk/ads/UIGDPRConfirmDialog.h"
#include "sdk/ads/UILoadingAds.h"
#include "sdk/ads/UIQuitWindow.h"

namespace VantorSDK {

namespace {
// The factory ignores its JSON argument, so a component made this way takes no settings from it.
template <class T>
void Add(const char* name) {
    engine::ComponentRegistry::Register(
        name, [](engine::GameObject& o, const nlohmann::json&) { return o.AddComponent<T>(); });
}
}  // namespace

void RegisterSdkComponents() {
    Add<AdKitStartup>("AdKitStartup");
    Add<UIGDPRConfirmDialog>("UIGDPRConfirmDialog");
    Add<UIQuitWindow>("UIQuitWindow");
    Add<UILoadingAds>("UILoadingAds");
    Add<SelfAdInterstitial>("SelfAdInterstitial");
    Add<SelfAdQuitDialog>("SelfAdQuitDialog");
}

}  // namespace VantorSDK
