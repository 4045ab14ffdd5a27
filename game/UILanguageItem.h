// One entry of the language list: a language's own name, its toggle and the mark of the chosen one.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace VantorGame {

// Made from "Prefabs/UILanguageItem": "Name" (a Text) and "Selected" (the mark); the toggle is on
// the item's own object.
class UILanguageItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UILanguageItem";

    engine::Ref<engine::Text> uiCountry;
    engine::Ref<engine::GameObject> uiSelectedGo;
    engine::Ref<engine::Toggle> toggle;

    const std::string& countryName() const { return countryName_; }
    void SetCountryName(std::string name) { countryName_ = std::move(name); }

    // An item under parent for the language, its toggle in the parent's toggle group; nullptr when
    // the template cannot be made (logged).
    static UILanguageItem* Create(engine::GameObject* parent, const std::string& name);

    // Finds the parts; the template calls it once its tree exists.
    void Bind();
    // Keeps the name and shows its display name.
    void SetLanguage(const std::string& name);
    // Turns the item's toggle on (its group turns the others off).
    void SetSelect();
    // The toggle changed: the mark follows it; turned on, the language becomes the player's choice
    // unless the setting already names it.
    void OnItemClick(bool on);

private:
    std::string countryName_;
};

}  // namespace VantorGame
