// One backdrop of the backdrop list: its picture and the backdrop it stands for (a built-in name or a file's path).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/UILookItem.h"

namespace engine {
class GameObject;
class RawImage;
class Texture;
}  // namespace engine

namespace VantorGame {

// Made from "Prefabs/UIBackdropItem": the picture "Picture" (a raw image showing the middle square
// of the texture), the checkmark "Selected", the marks "Lock" and "New" (which nothing changes).
// Choosing it stores its name as the setting "backdrop" and announces "backdrop_changed".
class UIBackdropItem : public UILookItem {
public:
    static constexpr const char* kTemplate = "UIBackdropItem";

    engine::Ref<engine::RawImage> uiTexture;
    engine::Ref<engine::GameObject> uiInviteLockIconGo;
    engine::Ref<engine::GameObject> uiNewIconGo;

    // An item under parent showing the texture, named name; its toggle joins the parent's group.
    // nullptr when the template cannot be made.
    static UIBackdropItem* Create(engine::GameObject* parent, std::shared_ptr<engine::Texture> texture,
                                  const std::string& name);
    void SetTexture(std::shared_ptr<engine::Texture> texture);

    void Bind();

protected:
    void Choose() override;
};

}  // namespace VantorGame
