/*
 * Checks a move given by pile numbers and then plays it through the operation that fits: a tap on
 * the stock, a press on the empty deck, or a transfer of cards between piles. Play asks Allowed
 * before it touches anything, and relies on that answer when it uses the piles without testing
 * them again.
 */
#include "game/MovePlayer.h"

#include <spdlog/spdlog.h>

#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"
#include "table/PileIndex.h"
#include "table/TableHost.h"

namespace VantorGame {

namespace {

CardSlot* Pile(int index) {
    MoveRule* rule = MoveRule::Instance();
    if (!rule || index < 0 || index >= static_cast<int>(rule->allCardSlot.size())) return nullptr;
    return rule->allCardSlot[static_cast<size_t>(index)];
}

}  // namespace

bool MovePlayer::Allowed(int from, int to, int count) {
    CardSlot* source = Pile(from);
    CardSlot* target = Pile(to);
    if (!source || !target || count < 1) return false;
    // For both directions between stock and waste the count only has to be at least 1; it does not
    // set how many cards move.
    if (from == PileIndex::kStock && to == PileIndex::kWaste) return source->Count() > 0;
    if (from == PileIndex::kWaste && to == PileIndex::kStock) return source->Count() >= 2 && target->Count() == 0;
    if (!(PileIndex::IsSite(to) || PileIndex::IsColumn(to)) || from == to || from == PileIndex::kStock) return false;
    if (count > source->Count() || (count > 1 && !PileIndex::IsColumn(to))) return false;
    if (from == PileIndex::kWaste && count != 1) return false;
    if (PileIndex::IsSite(from) && count != 1) return false;
    // The lowest card of the run decides whether the target accepts it. With 7 cards and a count
    // of 3 it is index 4, and cards 4 to 6 must be face up. The count was held to the pile's size
    // above, so the index cannot fall below 0.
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
    if (from == PileIndex::kStock) {
        source->OnTapCard(source->GetTopCard());
        return true;
    }
    if (from == PileIndex::kWaste && to == PileIndex::kStock) {
        static_cast<CardDeck*>(Pile(PileIndex::kStock))->OnPress();
        host.CheckGamePoint();
        return true;
    }
    // The run is copied in pile order, lowest card first, before the source is changed.
    std::vector<CardBase*> cards(source->cardStack.end() - count, source->cardStack.end());
    source->ResetCards(cards);
    source->OnPrepareSmartMove(cards, Pile(to));
    source->SetRefresh();
    // A won game needs no check for the completion point.
    if (!host.CheckGameWin()) host.CheckGamePoint();
    return true;
}

}  // namespace VantorGame
