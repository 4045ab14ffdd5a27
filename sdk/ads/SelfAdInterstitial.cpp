/*
 * Shows one promoted app's picture, opens the app's address on a tap, and announces its own
 * closing. The caller gives a unit with SetAd before ShowAdInterstitial, which needs that unit to
 * load the picture. Closing goes through the base dialog's Close, which ends in AfterClose.
 */
#include "sdk/ads/SelfAdInterstitial.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "sdk/ads/SelfAdPicture.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/SelfAd.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void SelfAdInterstitial::Start() {
    if (auto* go = gameObject()->FindChild("Panel/Close"))
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick().AddListener([this] { Close(); });
    if (auto* go = gameObject()->FindChild("Panel/Picture"))
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick().AddListener([this] { OnPictureTap(); });
}

void SelfAdInterstitial::SetAd(std::optional<SelfAdUnit> unit) {
    VantorUtils::Log("SetAd adUnit = " + (unit ? unit->assetName : std::string("none")));
    unit_ = std::move(unit);
}

bool SelfAdInterstitial::ShowAdInterstitial() {
    if (!unit_) return false;
    std::shared_ptr<engine::Texture> texture = SelfAdPicture::Load(unit_->texture, "SelfAdInterstitial");
    if (!texture) return false;
    if (auto* go = gameObject()->FindChild("Panel/Picture"))
        if (auto* image = go->GetComponent<engine::RawImage>()) image->SetTexture(std::move(texture));
    Show();
    return true;
}

void SelfAdInterstitial::OnPictureTap() {
    if (!unit_) return;
    VantorUtils::Log("Adsdk adUnitUrl" + unit_->url);
    // The pointer leads into unit_, so a listener may use it only until the next SetAd or the end
    // of this dialog.
    PubSub::Broadcast<const SelfAdUnit*>(SELF_AD_ICON_CLICK, &*unit_);
    VantorUtils::Log("adUnit not is null");
    engine::Platform::Urls().Open(unit_->url);
}

void SelfAdInterstitial::AfterClose() {
    // The base state is IDLE again when this runs, so another Close() would arrive here too; the
    // flag keeps the broadcast to one per dialog.
    if (closed_) return;
    closed_ = true;
    PubSub::Broadcast(SELFAD_CLOSED);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace VantorSDK
