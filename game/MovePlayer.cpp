#include "game/MovePlayer.h"

#include <spdlog/spdlog.h>

#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

namespace VantorGame {

namespace {

constexpr int kWaste = 5;
constexpr int kStock = 6;

CardSlot* Pile(int index) {
    MoveRule* rule = MoveRule::Instance();
    if (!rule || index < 0 || index >= static_cast<int>(rule->allCardSlot.size())) return nullptr;
    return rule->allCardSlot[static_cast<size_t>(index)];
}

bool IsFoundation(int index) { return index >= 0 && index <= 3; }
bool IsColumn(int index) { return index >= 7 && index <= 13; }

}  // namespace

bool MovePlayer::Allowed(int from, int to, int count) {
    CardSlot* source = Pile(from);
    CardSlot* target = Pile(to);
    if (!source || !target || count < 1) return false;
    if (from == kStock && to == kWaste) return source->Count() > 0;
    if (from == kWaste && to == kStock) return source->Count() >= 2 && target->Count() == 0;
    if (!(IsFoundation(to) || IsColumn(to)) || from == to || from == kStock) return false;
    if (count > source->Count() || (count > 1 && !IsColumn(to))) return false;
    if (from == kWaste && count != 1) return false;
    if (IsFoundation(from) && count != 1) return false;
    const CardBase* first = source->cardStack[static_cast<size_t>(source->Count() - count)];
    for (size_t i = static_cast<size_t>(source->Count() - count); i < source->cardStack.size(); ++i)
        if (!source->cardStack[i]->flip) return false;
    return target->CanDropCard(first);
}

bool MovePlayer::Play(TableHost& host, int from, int to, int count) {
    if (!Allowed(from, to, count)) {
        spdlog::warn("fernhollow: the move {}>{}x{} does not fit the table; not played", from, to, count);
        return false;
    }
    CardSlot* source = Pile(from);
    if (from == kStock) {
        source->OnTapCard(source->GetTopCard());
        return true;
    }
    if (from == kWaste && to == kStock) {
        static_cast<CardDeck*>(Pile(kStock))->OnPress();
        host.CheckGamePoint();
        return true;
    }
    std::vector<CardBase*> cards(source->cardStack.end() - count, source->cardStack.end());
    source->ResetCards(cards);
    source->OnPrepareSmartMove(cards, Pile(to));
    source->SetRefresh();
    if (!host.CheckGameWin()) host.CheckGamePoint();
    return true;
}

}  // namespace VantorGame
