/*
 * Finds or makes the options screen under a given parent, then raises and shows it. The registry
 * receives two callbacks: one adds and configures the component, the other binds it against the
 * root object. Start wires the Done button to close it.
 */
#include "game/UIPlayOptions.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "presentation/UIActiveButton.h"

namespace VantorGame {

UIPlayOptions* UIPlayOptions::Open(engine::GameObject* parent) {
    if (!parent) return nullptr;
    UIPlayOptions* screen = nullptr;
    // The first screen found is reused, so opening again does not stack a second copy under the
    // same parent.
    for (UIPlayOptions* found : parent->GetComponentsInChildren<UIPlayOptions>(true))
        if (!screen) screen = found;
    if (!screen) screen = Create<UIPlayOptions>(parent, kTemplate);
    if (!screen) return nullptr;
    // Last among its siblings, the screen is drawn above them.
    screen->gameObject()->SetAsLastSibling();
    screen->Show(true);
    return screen;
}

void UIPlayOptions::Start() {
    if (engine::GameObject* done = gameObject()->FindChild("Frame/wrap/Done"))
        if (auto* button = done->GetComponent<UIActiveButton>()) button->onClick().AddListener([this] { Close(true); });
}

void UIPlayOptions::RegisterComponents() {
    engine::ComponentRegistry::Register(
        "UIPlayOptions",
        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* screen = o.AddComponent<UIPlayOptions>();
            Configure(*screen, s);
            return screen;
        },
        [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
            Bind(static_cast<UIPlayOptions&>(c), s, root);
        });
}

}  // namespace VantorGame
