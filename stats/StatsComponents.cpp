/*
 * Registers the two statistics screens under their type names, each with a step that makes and
 * configures the component and a separate step that binds it to the template's root.
 */
#include "stats/StatsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "stats/UIGameWin.h"
#include "stats/UIStatistics.h"

namespace VantorGame {

namespace {

// The cast in the bind step relies on the make step having added exactly a D.
template <class D>
void RegisterScreen(const char* type) {
    engine::ComponentRegistry::Register(
        type,
        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* d = o.AddComponent<D>();
            UIDialog::Configure(*d, s);
            return d;
        },
        [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
            auto& d = static_cast<D&>(c);
            UIDialog::Bind(d, s, root);
            d.Bind();
        });
}

}  // namespace

void RegisterStatsComponents() {
    RegisterScreen<UIGameWin>("UIGameWin");
    RegisterScreen<UIStatistics>("UIStatistics");
}

}  // namespace VantorGame
