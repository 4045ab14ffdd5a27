#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/AdInit.h"
#include "game/GameControl.h"
#include "game/MainScreenBars.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "game/UIOption.h"
#include "presentation/UIControl.h"

namespace VantorGame {

namespace {

bool Flag(const nlohmann::json& settings, const char* key, bool fallback) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

template <class T>
void RegisterPlain(const char* name) {
    engine::ComponentRegistry::Register(
        name, [](engine::GameObject& o, const nlohmann::json&) -> engine::Component* { return o.AddComponent<T>(); });
}

}  // namespace

void RegisterGameComponents() {
    engine::ComponentRegistry::Register(
        "GameControl",
        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* ctrl = o.AddComponent<GameControl>();
            ctrl->Configure(Flag(s, "buildOnStart", true), Flag(s, "startGames", false));
            return ctrl;
        },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) { static_cast<GameControl&>(c).Bind(); });
    RegisterPlain<UIHint>("UIHint");
    RegisterPlain<AdInit>("AdInit");
    RegisterPlain<UIAutoComplete>("UIAutoComplete");
    RegisterPlain<MainScreenBars>("MainScreenBars");
    UIOption::RegisterComponents();
    RegisterPlain<UIControl>("UIControl");
}

}  // namespace VantorGame
