// One entry of the theme list: a small preview of a theme, its lock and the wins that unlock it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "settings/Theme.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace VantorGame {

// Made from "Prefabs/UIThemeItem": "Bg", "Card/Back", "Card/Front", "Card/Front/Color",
// "Card/Front/Number", "Card/Front/BigColor" (images), "Selected", "Lock", "Lock/Text" (the
// wins that unlock it); the toggle is on the item's own object. The preview's sprites come from
// the sprite cache by the theme's names; a missing one leaves its image empty, a missing backdrop
// leaves the background as it was.
class UIThemeItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UIThemeItem";
    static constexpr const char* kLockedAlert = "uiThemeLocked";

    engine::Ref<engine::Image> uiBg;
    engine::Ref<engine::Image> uiCardBack, uiCardFront, uiCardColor, uiCardNumber, uiCardBigColor;
    engine::Ref<engine::GameObject> uiSelected;
    engine::Ref<engine::GameObject> uiLock;
    engine::Ref<engine::Text> CompentText;
    engine::Ref<engine::Text> NumerText;
    bool isLock = false;
    engine::Ref<engine::Toggle> toggle;
    const std::string suitSprite = "{0}_hearts";
    const std::string cardKing = "{0}_hearts_13";
    const std::string cardRedNum = "{0}_red_13";
    const std::string cardBackString = "{0}_back";
    const std::string cardFrontString = "{0}_front";
    const std::string backdrop = "Textures/UI/BG/{0}";

    int themeId() const { return themeId_; }
    void SetThemeId(int id) { themeId_ = id; }

    // An item under parent; unless thumb, its toggle joins the parent's toggle group and chooses the
    // theme. nullptr when the template cannot be made (logged).
    static UIThemeItem* Create(engine::GameObject* parent, const Theme& theme, bool thumb);

    // Finds the parts; the template calls it once its tree exists.
    void Bind();
    // The lock and its text from the wins of the progress record, then the preview.
    void SetData(const Theme& theme);
    // The preview only.
    void ReofData(const Theme& theme);
    void SetSelected(bool on);
    // The toggle changed: an unlocked theme turned on becomes the current one and the list closes;
    // a locked one says in an alert how many more wins unlock it, and its toggle goes off again.
    void OnItemClick(bool on);

private:
    void TellLocked();

    int themeId_ = 0;
    int winsToUnlock_ = 0;
};

}  // namespace VantorGame
