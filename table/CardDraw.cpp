/*
 * Runs the waste, a face-up pile whose last two cards fan out to the right of the older ones.
 * Arriving cards first push the present ones left (CollapseCards); when cards leave, the rest
 * slide back (ExpandCards). Both slides run on stackMove, apart from the arriving cards' flight on
 * moveCtrl. They act on what cardStack holds at that moment, so collapsing comes before cards are
 * added and expanding after they are taken out.
 */
#include "table/CardDraw.h"

#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardSlotData.h"
#include "table/Move.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::Vector3;

CardDraw::CardDraw() = default;
CardDraw::~CardDraw() = default;

void CardDraw::Init(TableHost* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type = "CardDraw";
    stackMove = std::make_unique<MoveCardCtrl>(this);
    baseDepth = 100;
}

CardDraw::Fan CardDraw::CurrentFan() const {
    return {MoveRule::OffsetPosition(transform(), {-2 * kFanStep, 0, 0}),
            MoveRule::OffsetPosition(transform(), {-kFanStep, 0, 0}), GetPosition()};
}

void CardDraw::ComputeSlots() {
    const Fan fan = CurrentFan();
    leftSlot = fan.left;
    centerSlot = fan.center;
    rightSlot = fan.right;
}

// One place per card, bottom first: five cards give left, left, left, centre, right; two give
// centre, right. A single card lies on the right, which is the pile's own place.
std::vector<Vector3> CardDraw::GetRestPositions() const {
    const Fan fan = CurrentFan();
    const size_t n = cardStack.size();
    std::vector<Vector3> out(n, fan.left);
    if (n == 1) out[0] = fan.right;
    if (n >= 2) {
        out[n - 2] = fan.center;
        out[n - 1] = fan.right;
    }
    return out;
}

void CardDraw::FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) {
    CardSlot::FromJsonString(data, deck);
    ComputeSlots();
    const std::vector<Vector3> places = GetRestPositions();
    // The base only asks for a refresh; this puts the cards in the fan at once.
    for (size_t i = 0; i < cardStack.size(); ++i) cardStack[i]->SetPosition(places[i]);
}

void CardDraw::SetParent(engine::GameObject* parent) {
    CardSlot::SetParent(parent);
    SetRefresh();
}

void CardDraw::AddCards(const std::vector<CardBase*>& cards, int index) {
    for (CardBase* c : cards) {
        c->Flip(true, false);
        c->SetSlot(this);
        c->clickable = false;
        if (index < 0 || index > Count())
            cardStack.push_back(c);
        else
            cardStack.insert(cardStack.begin() + index, c);
    }
}

void CardDraw::Refresh() {
    ComputeSlots();
    const std::vector<Vector3> places = GetRestPositions();
    const size_t n = cardStack.size();
    for (size_t i = 0; i < n; ++i) {
        CardBase* c = cardStack[i];
        // With five cards, those at 0 and 1 lose their shadows, as they share the left place with
        // the card at 2.
        if (n > 3 && i + 3 < n) c->HideShadows();
        if (c->state == CardBase::State::drag) continue;
        c->SetDepth(baseDepth + static_cast<int>(i));
        c->SetPosition(places[i]);
    }
    if (CardBase* top = GetTopCard()) top->clickable = true;
    if (CardBase* bottom = GetLastCard()) bottom->Flip(true, false);
}

void CardDraw::OnReverseMove(const std::vector<CardBase*>& cards, bool, int index, bool) {
    // Must run before AddCards, or the returning card would count as the old top and be pushed
    // left itself.
    CollapseCards(static_cast<int>(cards.size()));
    moveCtrl->SmartMove(cards, nullptr);
    AddCards(cards, index);
    CheckGamePoint();
}

void CardDraw::ReverseMove(const Move& move) {
    CardSlot::ReverseMove(move);
    ExpandCards(move.count);
}

void CardDraw::SmartMove(const std::vector<CardBase*>& cards, CardSlot* source, std::function<void()> onMoveComplete) {
    CollapseCards(static_cast<int>(cards.size()));
    CardSlot::SmartMove(cards, source, std::move(onMoveComplete));
    for (CardBase* c : cards) c->Flip(true, false);
}

void CardDraw::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) {
    CardSlot::OnPrepareSmartMove(cards, target);
    ExpandCards(static_cast<int>(cards.size()));
}

bool CardDraw::OnDropCard(CardBase* card) {
    const bool dropped = CardSlot::OnDropCard(card);
    if (dropped) ExpandCards(0);
    return dropped;
}

std::vector<Vector3> CardDraw::GetEmptyPosition(int num) const {
    // The fan positions taken fresh, so a moved pile is honoured.
    const Fan fan = CurrentFan();
    std::vector<Vector3> out;
    if (num <= 0) return out;
    if (num == 1) return {fan.right};
    for (int i = 0; i < num - 2; ++i) out.push_back(fan.left);
    out.push_back(fan.center);
    out.push_back(fan.right);
    return out;
}

void CardDraw::CollapseCards(int num) {
    const size_t n = cardStack.size();
    if (n == 0) return;
    std::vector<CardBase*> cards;
    std::vector<Vector3> targets;
    CardBase* top = cardStack[n - 1];
    cards.push_back(top);
    // Steps count from where each card lies now: one arriving card moves the top from right to
    // centre, more move it from right to left. The card below goes from centre to left in both
    // cases.
    targets.push_back(MoveRule::OffsetPosition(top->transform(), {num == 1 ? -kFanStep : -2 * kFanStep, 0, 0}));
    if (n >= 2) {
        CardBase* below = cardStack[n - 2];
        cards.push_back(below);
        targets.push_back(MoveRule::OffsetPosition(below->transform(), {-kFanStep, 0, 0}));
    }
    stackMove->MoveCards(cards, targets, nullptr);
}

// The count is not used: the last two cards still in the pile take the right and centre places,
// however many went.
void CardDraw::ExpandCards(int) {
    ComputeSlots();
    const size_t n = cardStack.size();
    if (n == 0) return;
    std::vector<CardBase*> cards{cardStack[n - 1]};
    std::vector<Vector3> targets{rightSlot};
    if (n >= 2) {
        cards.push_back(cardStack[n - 2]);
        targets.push_back(centerSlot);
    }
    stackMove->MoveCards(cards, targets, nullptr);
}

void CardDraw::RecycleCards() {
    if (Count() <= 1) return;
    CardDeck* stock = MoveRule::Get().GetCardDeck();
    if (!stock) return;
    const int n = Count();
    // The oldest waste card goes in first, so in an empty stock it is the next to turn again.
    // Clear has to wait, because the stock reads the cards from cardStack itself.
    stock->AddCards(cardStack, -1);
    MoveHistory::Get().Add(Move::CreateMove(anchorIndex, stock->anchorIndex, n, false, 0, false, -1, true));
    Clear();
    SetRefresh();
}

void CardDraw::Update() {
    StepFrame();
    // StepFrame steps moveCtrl alone, so the slides need a step of their own; stackMove is null
    // until Init.
    if (stackMove) stackMove->OnUpdate();
}

}  // namespace VantorGame
