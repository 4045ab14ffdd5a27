#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/GameControl.h"

namespace VantorGame {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register(
        "GameControl",
        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* ctrl = o.AddComponent<GameControl>();
            if (auto it = s.find("buildOnStart"); it != s.end() && it->is_boolean())
                ctrl->buildOnStart = it->get<bool>();
            return ctrl;
        },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) { static_cast<GameControl&>(c).Bind(); });
}

}  // namespace VantorGame
