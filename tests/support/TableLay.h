// Lays the table of a test scene from card notation, for the fixtures that drive the table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "game/GameControl.h"
#include "stats/Stats.h"
#include "table/CardDeck.h"
#include "table/CardSlotData.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "tests/support/CardNotation.h"

namespace fhtest {

// The named piles (pile index to notation), every other card in the stock in deck order, face
// down, unless the stock is named; an empty history and figures, the cards refreshed.
inline void LayTable(VantorGame::GameControl& ctrl, const std::map<int, std::string>& piles) {
    using namespace VantorGame;
    ctrl.ResetTable();
    MoveRule* rule = MoveRule::Instance();
    for (const auto& [index, text] : piles) {
        CardSlotData data{index, ParsePile(text)};
        rule->allCardSlot[index]->FromJsonString(engine::ToJson(data), ctrl.state().deck);
    }
    if (!piles.count(6)) {
        std::vector<CardBase*> rest;
        for (CardBase* c : ctrl.state().deck)
            if (!c->GetSourceSlot()) rest.push_back(c);
        ctrl.state().cardDeck->AddCards(rest, -1);
    }
    MoveHistory::Instance()->Clear();
    Stats::Instance()->Reset();
    ctrl.RefreshCards();
}

}  // namespace fhtest
