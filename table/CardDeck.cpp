/*
 * Runs the stock, whose front card is the next to turn, while the shared pile code takes cards
 * from the back. A tap takes one or three cards off the front and sends them to the waste; a press
 * on the empty place asks the waste for its cards, which are appended at the end. Undo puts drawn
 * cards back at the front. Cards that enter are turned face down and cannot be tapped until
 * Refresh frees the front one.
 */
#include "table/CardDeck.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "sdk/bus/GAData.h"
#include "settings/GameSetting.h"
#include "table/CardBase.h"
#include "table/CardDraw.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/PileIndex.h"
#include "table/TableHost.h"

namespace VantorGame {

using engine::Vector3;

void CardDeck::Init(TableHost* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type = "CardDeck";
}

void CardDeck::AddCards(const std::vector<CardBase*>& cards, int index) {
    for (CardBase* c : cards) {
        c->SetSlot(this);
        c->Flip(false, false);
        c->clickable = false;
        if (index < 0 || index > Count())
            cardStack.push_back(c);
        else
            cardStack.insert(cardStack.begin() + index, c);
    }
}

void CardDeck::Refresh() {
    const Vector3 here = GetPosition();
    for (CardBase* c : cardStack) {
        if (c->state == CardBase::State::drag) continue;  // never, as the stock's cards are not dragged
        c->SetPosition(here);
        c->SetDepth(0);
        c->clickable = false;
        c->HideShadows();
    }
    // Must follow the loop, which puts the cards at depth 0 and makes them unclickable: with 24
    // cards the front one then gets depth 24 and takes the tap.
    if (CardBase* top = GetTopCard()) {
        top->SetDepth(Count());
        top->clickable = true;
    }
}

CardBase* CardDeck::GetTopCard() const { return cardStack.empty() ? nullptr : cardStack.front(); }

std::vector<Vector3> CardDeck::GetEmptyPosition(int num) const {
    return std::vector<Vector3>(static_cast<size_t>(num > 0 ? num : 0), GetPosition());
}

void CardDeck::OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool) {
    spdlog::debug("fernhollow: Card Deck OnReverseMove cards.Count = {}, flip = {}", cards.size(), flip);
    moveCtrl->SmartMove(cards, nullptr);
    // One card per call, each at index 0 when none is given, so a list C, B, A ends as A, B, C
    // with A the next to turn.
    for (CardBase* c : cards) AddCards({c}, index == -1 ? 0 : index);
    CheckGamePoint();
}

bool CardDeck::OnTapCard(CardBase*) {
    if (cardStack.empty()) return false;
    GAData::Get().SetDrawCount(1);
    const int mode = GameSetting::Get().cardMode == 3 ? 3 : 1;
    // Two cards left in three-card mode give n = 2, so the erase stays inside the pile and the
    // recorded move counts the cards really drawn.
    const int n = std::min(mode, Count());
    PlaySound(n == 1 ? kDraw1Sound : kDraw3Sound);
    std::vector<CardBase*> cards(cardStack.begin(), cardStack.begin() + n);
    for (CardBase* c : cards) c->SetHighestDepth();
    cardStack.erase(cardStack.begin(), cardStack.begin() + n);
    if (CardDraw* waste = MoveRule::Get().GetCardDraw()) waste->SmartMove(cards, this, nullptr);
    MoveHistory::Get().Add(Move::CreateMove(anchorIndex, PileIndex::kWaste, n, false, 0, true, -1, true));
    CheckGamePoint();
    SetRefresh();
    return false;
}

void CardDeck::OnDragCard(CardBase*) {}

void CardDeck::OnDraging(CardBase*, Vector3) {}

bool CardDeck::OnDropCard(CardBase*) { return false; }

void CardDeck::OnPointerClick() {
    // The player's tap on the place is held back like a tap on a card while the game deals, plays
    // by itself or is won; the automatic completion calls OnPress itself.
    const TableHost* host = TableHost::Current();
    if (!host || !host->Clickable()) return;
    OnPress();
}

void CardDeck::OnPointerClick(engine::PointerEventData&) { OnPointerClick(); }

void CardDeck::OnPress() {
    if (!cardStack.empty()) return;
    if (CardDraw* waste = MoveRule::Get().GetCardDraw()) waste->RecycleCards();
    SetRefresh();
}

}  // namespace VantorGame
