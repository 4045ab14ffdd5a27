#include "table/TableLayoutFixture.h"

#include <algorithm>

#include <spdlog/spdlog.h>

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

void TableLayoutFixture::Apply() {
    TableHost* ctrl = TableHost::Current();
    if (!ctrl) {
        spdlog::error("fernhollow: the table layout needs the table's holder in the scene");
        return;
    }
    ctrl->InitTable();
    ctrl->ResetTable();
    MoveRule* rule = MoveRule::Instance();
    for (const std::string& text : piles) {
        const auto data = engine::FromJson<CardSlotData>(text);
        if (!data || data->anchorIndex < 0 || data->anchorIndex >= static_cast<int>(rule->allCardSlot.size())) {
            spdlog::error("fernhollow: table layout pile text is unusable: {}", text);
            continue;
        }
        rule->allCardSlot[data->anchorIndex]->FromJsonString(text, ctrl->Cards());
    }
    std::vector<CardBase*> rest;
    for (CardBase* c : ctrl->Cards())
        if (!c->GetSourceSlot()) rest.push_back(c);
    if (CardDeck* stock = ctrl->Stock()) stock->AddCards(rest, -1);
    MoveHistory::Instance()->Clear();
    ctrl->RefreshCards();
}

}  // namespace VantorGame
