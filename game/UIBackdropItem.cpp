/*
 * Makes one backdrop cell and acts when it is chosen. Create gives the new object its texture and
 * name and joins it to the parent's group; Choose later hands that name to TableLook and
 * broadcasts the change.
 */
#include "game/UIBackdropItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/Messenger.h"
#include "settings/TableLook.h"

namespace VantorGame {

UIBackdropItem* UIBackdropItem::Create(engine::GameObject* parent, std::shared_ptr<engine::Texture> texture,
                                       const std::string& name) {
    auto* item = UIDialog::Create<UIBackdropItem>(parent, kTemplate);
    if (!item) return nullptr;
    item->SetTexture(std::move(texture));
    item->SetTextureName(name);
    item->JoinGroup(parent);
    return item;
}

void UIBackdropItem::Bind() {
    UILookItem::Bind();
    engine::GameObject& self = *gameObject();
    if (engine::GameObject* o = self.FindChild("Picture"))
        uiTexture = engine::Ref<engine::RawImage>(o->GetComponent<engine::RawImage>());
    uiInviteLockIconGo = engine::Ref<engine::GameObject>(self.FindChild("Lock"));
    uiNewIconGo = engine::Ref<engine::GameObject>(self.FindChild("New"));
}

void UIBackdropItem::SetTexture(std::shared_ptr<engine::Texture> texture) {
    engine::RawImage* image = uiTexture.get();
    if (!image) return;
    // The middle square, so that no picture is stretched in the square cell.
    engine::Rect uv{0, 0, 1, 1};
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        // A picture of 400 by 200 has h / w = 0.5 and gives x 0.25 and width 0.5, the middle half
        // at full height. A square picture, or a texture that is null or has no size, keeps the
        // full rectangle.
        if (w > h) uv = {(1 - h / w) / 2, 0, h / w, 1};
        if (h > w) uv = {0, (1 - w / h) / 2, 1, w / h};
    }
    image->SetUvRect(uv);
    image->SetTexture(std::move(texture));
}

void UIBackdropItem::Choose() {
    // Stored before the broadcast, so that a listener reading the choice finds the new one.
    TableLook::ChooseBackdrop(textureName());
    Messenger::Broadcast(MessageDefine::BACKDROP_CHANGED);
}

}  // namespace VantorGame
