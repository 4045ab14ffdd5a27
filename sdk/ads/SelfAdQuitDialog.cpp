/*
 * Offers the exit choice together with a promoted app's picture. SetAd must come before
 * ShowQuitDialog, which shows the dialog only if the picture loaded. The buttons bound in Start
 * lead to Close, Exit or the store address; a tap on the picture leaves the dialog open.
 */
#include "sdk/ads/SelfAdQuitDialog.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "sdk/ads/SelfAdPicture.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void SelfAdQuitDialog::Start() {
    // A missing child, or one without a Button, is skipped silently, so the other buttons still
    // work.
    auto bind = [this](const char* path, std::function<void()> action) {
        if (auto* go = gameObject()->FindChild(path))
            if (auto* b = go->GetComponent<engine::Button>()) b->onClick().AddListener(std::move(action));
    };
    bind("Panel/mCloseBtn", [this] { Close(); });
    bind("Panel/mMoreBtn", [this] { Close(); });
    bind("Panel/mExitBtn", [this] { Exit(); });
    bind("Panel/Content/Picture", [this] { OnPictureTap(); });
}

void SelfAdQuitDialog::SetAd(std::optional<SelfAdUnit> unit) {
    VantorUtils::Log("SetAd adUnit = " + (unit ? unit->assetName : std::string("none")));
    unit_ = std::move(unit);
}

bool SelfAdQuitDialog::ShowQuitDialog() {
    if (!unit_) return false;
    engine::GameObject* content = gameObject()->FindChild("Panel/Content");
    // The content is hidden while the picture loads, and stays hidden on the false return.
    if (content) content->SetActive(false);
    std::shared_ptr<engine::Texture> texture = SelfAdPicture::Load(unit_->texture, "SelfAdQuitDialog");
    if (!texture) return false;
    if (auto* go = gameObject()->FindChild("Panel/Content/Picture"))
        if (auto* image = go->GetComponent<engine::RawImage>()) image->SetTexture(std::move(texture));
    if (content) content->SetActive(true);
    Show();
    return true;
}

void SelfAdQuitDialog::OnPictureTap() {
    if (!unit_) return;
    VantorUtils::Log("Adsdk adUnitUrl" + unit_->url);
    engine::Platform::Urls().Open(unit_->url);
}

void SelfAdQuitDialog::Exit() {
    VantorUtils::Log("SelfAdQuitDialog exit");
    // Close runs its hooks at once and AfterClose asks for this object's destruction, so nothing
    // after this line uses a member.
    Close();
    engine::Platform::SendToBack();
}

}  // namespace VantorSDK
