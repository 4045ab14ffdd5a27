/*
 * Ties each component name to a factory that adds that component to a game object. Most names go
 * through one helper whose factory ignores the settings it is handed. The card also registers a
 * second callback, which calls Bind, and the layout fixture reads its pile list out of its
 * settings.
 */
#include "table/TableComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardShake.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"
#include "table/DealCardsAni.h"
#include "table/TableLayoutFixture.h"

namespace VantorGame {

namespace {
template <class T>
void Plain(const char* name) {
    engine::ComponentRegistry::Register(
        name, [](engine::GameObject& o, const nlohmann::json&) -> engine::Component* { return o.AddComponent<T>(); });
}
}  // namespace

void RegisterTableComponents() {
    engine::ComponentRegistry::Register(
        "CardBase",
        [](engine::GameObject& o, const nlohmann::json&) -> engine::Component* { return o.AddComponent<CardBase>(); },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) { static_cast<CardBase&>(c).Bind(); });
    Plain<CardShake>("CardShake");
    Plain<CardSlot>("CardSlot");
    Plain<CardSite>("CardSite");
    Plain<CardDraw>("CardDraw");
    Plain<CardDeck>("CardDeck");
    Plain<CardAnchor>("CardAnchor");
    Plain<DealCardsAni>("DealCardsAni");
    engine::ComponentRegistry::Register(
        "TableLayoutFixture", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* fixture = o.AddComponent<TableLayoutFixture>();
            // Settings without a "piles" list leave the fixture with none. A pile written as a
            // string is kept as it stands, while an object is dumped back to JSON text, so both
            // forms reach Apply as text.
            if (auto it = s.find("piles"); it != s.end() && it->is_array())
                for (const auto& pile : *it)
                    fixture->piles.push_back(pile.is_string() ? pile.get<std::string>() : pile.dump());
            return fixture;
        });
}

}  // namespace VantorGame
