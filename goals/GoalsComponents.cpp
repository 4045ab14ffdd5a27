/*
 * Registers the goal, medal and wand components under the names that screen templates use for
 * them. Dialogs go through DialogComponents, while the simpler parts go through RegisterPart,
 * which supplies one function to create the component and a second one to bind it.
 */
#include "goals/GoalsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "goals/GoalsItem.h"
#include "goals/TopLevel.h"
#include "goals/UIExp.h"
#include "goals/UIFetchMagicWand.h"
#include "goals/UIGoals.h"
#include "goals/UIGoalsGuide.h"
#include "goals/UIMagicWand.h"
#include "goals/UIMagicWandButton.h"
#include "goals/UIMagicWandReward.h"
#include "goals/UIMedal.h"
#include "presentation/DialogComponents.h"

namespace VantorGame {

namespace {

// A part that finds its children once the template's tree exists.
template <class T>
void RegisterPart(const char* type) {
    engine::ComponentRegistry::Register(
        type, [](engine::GameObject& o, const nlohmann::json&) -> engine::Component* { return o.AddComponent<T>(); },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) {
            // Decided at compile time for each T: GoalsItem has a public Bind() and gets it called
            // here, while a type without a callable one gets an empty step and no error.
            if constexpr (requires(T & t) { t.Bind(); }) static_cast<T&>(c).Bind();
        });
}

}  // namespace

void RegisterGoalsComponents() {
    DialogComponents::Register<UIGoals>("UIGoals");
    DialogComponents::Register<UIGoalsGuide>("UIGoalsGuide");
    DialogComponents::Register<UIFetchMagicWand>("UIFetchMagicWand");
    DialogComponents::Register<UIMagicWandReward>("UIMagicWandReward");
    // These strings are the lookup keys, so renaming a class leaves templates working only as long
    // as its string stays the same.
    RegisterPart<UIMedal>("UIMedal");
    RegisterPart<TopLevel>("TopLevel");
    RegisterPart<UIExp>("UIExp");
    RegisterPart<UIMagicWand>("UIMagicWand");
    RegisterPart<UIMagicWandButton>("UIMagicWandButton");
    RegisterPart<GoalsItem>("GoalsItem");
}

}  // namespace VantorGame
