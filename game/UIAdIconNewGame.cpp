/*
 * Shows a promoted app's icon and reacts to taps and layout changes. Until SetData has succeeded
 * once, icon_ is empty, a tap does nothing and a change to portrait does not switch the object on.
 */
#include "game/UIAdIconNewGame.h"

#include "engine/core/GameObject.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/ui/Button.h"
#include "presentation/MessageDefine.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/bus/Messenger.h"
#include "sdk/promo/SelfAd.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorGame {

void UIAdIconNewGame::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) b->onClick().AddListener([this] { OnClick(); });
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED,
                                BusListener<int>(gameObject(), [this](int orientation) { OnLayout(orientation); }));
}

void UIAdIconNewGame::OnDestroy() {
    // The handler is empty here, so the object is what identifies the listener; it must be the
    // same one Awake registered with.
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(gameObject(), {}));
}

void UIAdIconNewGame::OnLayout(int orientation) {
    VantorSDK::AdSdk* sdk = VantorSDK::AdSdk::Instance();
    if (orientation == 0) {
        if (sdk) sdk->ShowBanner();
        // The banner returns in portrait either way, but the icon's object only when there is an
        // icon to show.
        if (icon_) gameObject()->SetActive(true);
    } else {
        if (sdk) sdk->HideBanner();
        gameObject()->SetActive(false);
    }
}

bool UIAdIconNewGame::SetData(const VantorSDK::SelfAdIconData& icon) {
    // Checked before loading, so a refused picture is not opened here.
    if (const std::string problem = VantorSDK::SelfAd::CheckPicture(icon.iconUrl); !problem.empty()) {
        VantorSDK::VantorUtils::LogWarning("UIAdIconNewGame the icon is refused: " + problem);
        return false;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadFile(icon.iconUrl);
    if (!texture) return false;
    if (engine::GameObject* picture = gameObject()->FindChild("Picture"))
        if (auto* image = picture->GetComponent<engine::RawImage>()) image->SetTexture(std::move(texture));
    // Stored only once the texture has loaded, so a failed call leaves the earlier icon and its
    // picture in place. A missing "Picture" child does not count as failure.
    icon_ = icon;
    return true;
}

void UIAdIconNewGame::OnClick() {
    if (!icon_) return;
    VantorSDK::VantorUtils::Log("UIAdIconNewGame tap " + icon_->icon);
    if (VantorSDK::AdSdk* sdk = VantorSDK::AdSdk::Instance()) sdk->ShowSelfAd(*icon_, true);
    // Scheduled even when there is no SDK instance to show the promotion. The lambda captures
    // nothing, so it does not depend on this widget's state.
    engine::SecondsScheduler::WaitFor(
        kRefreshSeconds, [] { Messenger::Broadcast(MessageDefine::SelfAdIconRefresh); }, gameObject());
}

}  // namespace VantorGame
