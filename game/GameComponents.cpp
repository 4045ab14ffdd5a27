/*
 * Ties the component names used in templates to functions that add the matching component to an
 * object and copy its settings over. A setting that is absent leaves the component's own default
 * in place. GameControl and DevToolkit also supply a second function, which binds the component
 * after it has been made. RegisterGameComponents has to run before a template that uses these
 * names is built.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/TemplateSettings.h"
#include "game/AdInit.h"
#include "game/DealNumberField.h"
#include "game/DemoPlayer.h"
#include "game/DevToolkit.h"
#include "game/GameControl.h"
#include "game/KeyboardShortcuts.h"
#include "game/MainScreenBars.h"
#include "game/MenuAidsFit.h"
#include "game/OptionGate.h"
#include "game/PlayOptionChoice.h"
#include "game/PlayOptionToggle.h"
#include "game/RedoStack.h"
#include "game/StockCounter.h"
#include "game/TableActionButton.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "game/UIOption.h"
#include "game/UIPlayOptions.h"
#include "game/WinnableGuide.h"
#include "presentation/UIControl.h"

namespace VantorGame {

namespace {

// A missing key and a value of another type, such as 1 or "true", both give the fallback. The type
// is tested first because get<bool> throws on anything but a boolean.
bool Flag(const nlohmann::json& settings, const char* key, bool fallback) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// For components without settings: whatever JSON the template gives them is ignored. T appears in
// no parameter, so it cannot be deduced and has to be named in the call.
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
            // With no settings given, the control is configured with true and false. This happens
            // as soon as it is added, ahead of the separate Bind.
            ctrl->Configure(Flag(s, "buildOnStart", true), Flag(s, "startGames", false));
            return ctrl;
        },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) { static_cast<GameControl&>(c).Bind(); });
    // The string is the name looked up from templates, independent of the class name beside it;
    // changing it breaks templates that still use the old one.
    RegisterPlain<UIHint>("UIHint");
    RegisterPlain<AdInit>("AdInit");
    RegisterPlain<UIAutoComplete>("UIAutoComplete");
    RegisterPlain<MainScreenBars>("MainScreenBars");
    RegisterPlain<WinnableGuide>("WinnableGuide");
    RegisterPlain<RedoStack>("RedoStack");
    RegisterPlain<DemoPlayer>("DemoPlayer");
    RegisterPlain<DealNumberField>("DealNumberField");
    RegisterPlain<MenuAidsFit>("MenuAidsFit");
    RegisterPlain<StockCounter>("StockCounter");
    RegisterPlain<KeyboardShortcuts>("KeyboardShortcuts");
    engine::ComponentRegistry::Register(
        "PlayOptionToggle", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* toggle = o.AddComponent<PlayOptionToggle>();
            // The option is a plain string copied as it stands; whether such an option exists is
            // not checked here.
            if (auto v = engine::TemplateSettings(s, "PlayOptionToggle").String("option")) toggle->option = *v;
            return toggle;
        });
    engine::ComponentRegistry::Register(
        "PlayOptionChoice", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* choice = o.AddComponent<PlayOptionChoice>();
            engine::TemplateSettings settings(s, "PlayOptionChoice");
            if (auto v = settings.String("option")) choice->option = *v;
            if (auto v = settings.String("caption")) choice->caption = *v;
            if (auto v = settings.Int("first")) choice->first = *v;
            // Anything but an array is ignored, and entries that are not strings are skipped
            // without leaving a gap: ["a", 3, "b"] adds "a" and "b", so "b" takes the second
            // place.
            if (const nlohmann::json* names = settings.Find("names"); names && names->is_array())
                for (const auto& name : *names)
                    if (name.is_string()) choice->names.push_back(name.get<std::string>());
            return choice;
        });
    engine::ComponentRegistry::Register(
        "TableActionButton", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* button = o.AddComponent<TableActionButton>();
            // As with the toggle, an absent "action" leaves the member's initial value.
            if (auto v = engine::TemplateSettings(s, "TableActionButton").String("action")) button->action = *v;
            return button;
        });
    engine::ComponentRegistry::Register("OptionGate",
                                        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
                                            // The two settings are independent, so a template may
                                            // give one and leave the other at its default.
                                            auto* gate = o.AddComponent<OptionGate>();
                                            engine::TemplateSettings settings(s, "OptionGate");
                                            if (auto v = settings.String("option")) gate->option = *v;
                                            if (auto v = settings.String("target")) gate->target = *v;
                                            return gate;
                                        });
    // These classes register their components themselves; leaving out a call would make their
    // names unknown to the registry.
    UIOption::RegisterComponents();
    UIPlayOptions::RegisterComponents();
    // Registered whether or not the developer option is set, since DevToolkit::Open does that
    // check. The settings are used twice: Configure takes them when the component is added, and
    // Bind takes them again together with the root object. The cast to UIDialog holds because the
    // first function makes a DevToolkit, which derives from it.
    engine::ComponentRegistry::Register(
        "DevToolkit",
        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* d = o.AddComponent<DevToolkit>();
            UIDialog::Configure(*d, s);
            return d;
        },
        [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
            UIDialog::Bind(static_cast<UIDialog&>(c), s, root);
        });
    RegisterPlain<UIControl>("UIControl");
}

}  // namespace VantorGame
