/*
 * Gives the component registry two functions for each daily component: one adds the component to
 * an object and applies its JSON settings, the other connects it to its parts once the tree is
 * built. The dialogs share one template for this, while the date cell is no dialog and is
 * registered directly. Only UIDaily reads settings of its own, for its two orientations.
 */
#include "daily/DailyComponents.h"

#include <functional>

#include "daily/UIDaily.h"
#include "daily/UIDaily30GetCrown.h"
#include "daily/UIDaily30GetMedal.h"
#include "daily/UIDailyInfo.h"
#include "daily/UIDate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/TemplateSettings.h"

namespace VantorGame {

namespace {

// A dialog of type D: the dialog settings, then its own (configure), and its parts once the tree exists.
template <class D>
void RegisterDialog(const char* type, std::function<void(D&, const nlohmann::json&)> configure = nullptr) {
    engine::ComponentRegistry::Register(
        type,
        [configure](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* d = o.AddComponent<D>();
            UIDialog::Configure(*d, s);
            if (configure) configure(*d, s);
            return d;
        },
        [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
            auto& d = static_cast<D&>(c);
            UIDialog::Bind(d, s, root);
            // The call is compiled only for a dialog that has a Bind without arguments, so one
            // without it can use the same template. It runs after UIDialog::Bind.
            if constexpr (requires { d.Bind(); }) d.Bind();
        });
}

// A missing block or entry leaves the place's default as it is, so a template can override the
// panel size alone.
void ReadPlace(const nlohmann::json& s, const char* key, UIDaily::Place& place) {
    auto it = s.find(key);
    if (it == s.end()) return;
    const engine::TemplateSettings settings(*it, std::string("UIDaily.") + key);
    if (auto v = settings.Vec2("panel")) place.panel = *v;
    if (auto v = settings.Vec2("calendar")) place.calendar = *v;
}

}  // namespace

void RegisterDailyComponents() {
    RegisterDialog<UIDaily>("UIDaily", [](UIDaily& d, const nlohmann::json& s) {
        ReadPlace(s, "portrait", d.portraitPlace);
        ReadPlace(s, "landscape", d.landscapePlace);
    });
    RegisterDialog<UIDailyInfo>("UIDailyInfo");
    RegisterDialog<UIDaily30GetMedal>("UIDaily30GetMedal");
    RegisterDialog<UIDaily30GetCrown>("UIDaily30GetCrown");
    engine::ComponentRegistry::Register(
        "UIDate",
        [](engine::GameObject& o, const nlohmann::json&) -> engine::Component* { return o.AddComponent<UIDate>(); },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) { static_cast<UIDate&>(c).Bind(); });
}

}  // namespace VantorGame
