// One card back of the card-back list: its picture, and the back it stands for.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/UILookItem.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace VantorGame {

// Made from "Prefabs/UICardBackItem": the picture "Back" (an image), the checkmark "Selected" and
// the mark "Lock". Choosing it stores the back's sprite name as the setting "cardback" and
// announces "card_back_changed".
class UICardBackItem : public UILookItem {
public:
    static constexpr const char* kTemplate = "UICardBackItem";

    engine::Ref<engine::Image> uiTexture;

    // An item under parent, its toggle in the parent's group; nullptr when the template cannot be made.
    static UICardBackItem* Create(engine::GameObject* parent);
    // Shows the sprite cache's sprite of that name and takes the name.
    void SetTexture(const std::string& spriteName);

    void Bind();

protected:
    void Choose() override;
};

}  // namespace VantorGame
