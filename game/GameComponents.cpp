#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/TemplateSettings.h"
#include "game/AdInit.h"
#include "game/DemoPlayer.h"
#include "game/DifficultyButton.h"
#include "game/GameControl.h"
#include "game/KeyboardShortcuts.h"
#include "game/MainScreenBars.h"
#include "game/OptionGate.h"
#include "game/PlayOptionToggle.h"
#include "game/RedoStack.h"
#include "game/StockCounter.h"
#include "game/TableActionButton.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "game/UIOption.h"
#include "game/WinnableGuide.h"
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
    RegisterPlain<WinnableGuide>("WinnableGuide");
    RegisterPlain<RedoStack>("RedoStack");
    RegisterPlain<DemoPlayer>("DemoPlayer");
    RegisterPlain<DifficultyButton>("DifficultyButton");
    RegisterPlain<StockCounter>("StockCounter");
    RegisterPlain<KeyboardShortcuts>("KeyboardShortcuts");
    engine::ComponentRegistry::Register(
        "PlayOptionToggle", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* toggle = o.AddComponent<PlayOptionToggle>();
            if (auto v = engine::TemplateSettings(s, "PlayOptionToggle").String("option")) toggle->option = *v;
            return toggle;
        });
    engine::ComponentRegistry::Register(
        "TableActionButton", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* button = o.AddComponent<TableActionButton>();
            if (auto v = engine::TemplateSettings(s, "TableActionButton").String("action")) button->action = *v;
            return button;
        });
    engine::ComponentRegistry::Register("OptionGate",
                                        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
                                            auto* gate = o.AddComponent<OptionGate>();
                                            engine::TemplateSettings settings(s, "OptionGate");
                                            if (auto v = settings.String("option")) gate->option = *v;
                                            if (auto v = settings.String("target")) gate->target = *v;
                                            return gate;
                                        });
    UIOption::RegisterComponents();
    RegisterPlain<UIControl>("UIControl");
}

}  // namespace VantorGame
