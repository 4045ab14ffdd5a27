/*
 * Lays a table from pile texts and reports, as JSON lines, how a table lies. Start runs Apply,
 * which has the current TableHost build and reset the table, fills the piles held by MoveRule and
 * hands the remaining cards to the stock. DescribeTable walks the same piles and compares where
 * each card is with where its pile would rest it; at exit those lines go to the log.
 */
#include "table/TableLayoutFixture.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/Transform.h"
#include "engine/data/JsonRecord.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardSlot.h"
#include "table/CardSlotData.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

namespace VantorGame {

void TableLayoutFixture::Start() { Apply(); }

void TableLayoutFixture::OnApplicationQuit() {
    for (const std::string& line : DescribeTable()) spdlog::info("fernhollow: table at exit {}", line);
}

std::vector<std::string> TableLayoutFixture::DescribeTable() {
    std::vector<std::string> out;
    // Also asked at exit, when the rules may be gone.
    MoveRule* rule = MoveRule::Instance();
    if (!rule) return out;
    for (const CardSlot* pile : rule->allCardSlot) {
        // Indexed below with cardStack's own index, so the pile must give a place for every card
        // it holds.
        const std::vector<engine::Vector3> places = pile->GetRestPositions();
        nlohmann::ordered_json lying = nlohmann::ordered_json::array();
        for (size_t i = 0; i < pile->cardStack.size(); ++i) {
            const CardBase* card = pile->cardStack[i];
            // Distances in the cards' container, whose units are layout units.
            const engine::Transform* space = card->transform()->parent();
            const engine::Vector3 at = space ? space->InverseTransformPoint(card->GetPosition()) : card->GetPosition();
            const engine::Vector3 place = space ? space->InverseTransformPoint(places[i]) : places[i];
            lying.push_back({{"state", static_cast<int>(card->state)},
                             {"off", std::sqrt(engine::Vector3::SqrDistance(at, place))}});
        }
        nlohmann::ordered_json line;
        // Parsed back so that the pile nests as an object instead of an escaped string.
        line["pile"] = nlohmann::ordered_json::parse(pile->ToJsonString());
        line["lying"] = std::move(lying);
        out.push_back(line.dump());
    }
    return out;
}

void TableLayoutFixture::Apply() {
    TableHost* ctrl = TableHost::Current();
    if (!ctrl) {
        spdlog::error("fernhollow: the table layout needs the table's holder in the scene");
        return;
    }
    ctrl->InitTable();
    ctrl->ResetTable();
    MoveRule& rule = MoveRule::Get();
    for (const std::string& text : piles) {
        // Parsed here only to check the text and pick the pile; the pile reads the whole text
        // itself.
        const auto data = engine::FromJson<CardSlotData>(text);
        if (!data || data->anchorIndex < 0 || data->anchorIndex >= static_cast<int>(rule.allCardSlot.size())) {
            spdlog::error("fernhollow: table layout pile text is unusable: {}", text);
            continue;
        }
        rule.allCardSlot[data->anchorIndex]->FromJsonString(text, ctrl->Cards());
    }
    // Has to follow the loop above: a card without a source slot is one that no pile text has
    // claimed.
    std::vector<CardBase*> rest;
    for (CardBase* c : ctrl->Cards())
        if (!c->GetSourceSlot()) rest.push_back(c);
    if (CardDeck* stock = ctrl->Stock()) stock->AddCards(rest, -1);
    MoveHistory::Get().Clear();
    ctrl->RefreshCards();
}

}  // namespace VantorGame
