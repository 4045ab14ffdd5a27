/*
 * Gives the shared look item its picture and its way of storing a choice: the name that SetTexture
 * keeps is the one that Choose later hands to TableLook.
 */
#include "game/UICardBackItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "presentation/MessageDefine.h"
#include "presentation/SpriteCache.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/Messenger.h"
#include "settings/TableLook.h"

namespace VantorGame {

UICardBackItem* UICardBackItem::Create(engine::GameObject* parent) {
    auto* item = UIDialog::Create<UICardBackItem>(parent, kTemplate);
    if (item) item->JoinGroup(parent);
    return item;
}

void UICardBackItem::Bind() {
    UILookItem::Bind();
    if (engine::GameObject* o = gameObject()->FindChild("Back"))
        uiTexture = engine::Ref<engine::Image>(o->GetComponent<engine::Image>());
}

void UICardBackItem::SetTexture(const std::string& spriteName) {
    // The name is kept even when the picture part is missing, so the list can still match the
    // item.
    SetTextureName(spriteName);
    if (engine::Image* image = uiTexture.get()) image->SetSprite(SpriteCache::Get().GetSprite(spriteName));
}

void UICardBackItem::Choose() {
    TableLook::ChooseCardBack(textureName());
    // Sent after the choice is made, so listeners find the new back.
    Messenger::Broadcast(MessageDefine::CARD_BACK_CHANGED);
}

}  // namespace VantorGame
