/*
 * Holds what the pile types share: an ordered cardStack with its top at the back, its stored text,
 * and the handling of taps, drags, drops and undo. A tap or drag takes the run from the touched
 * card to the top; MoveRule names the target, the target adds the cards, this pile pops as many
 * from its end, and MoveHistory records the move. Undo runs on the pile that received the cards
 * and hands them to the one they left. Layout waits for needRefresh, which StepFrame answers. Init
 * must come first, since it creates the moveCtrl these paths use.
 */
#include "table/CardSlot.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/storage/ScreenTemplate.h"
#include "presentation/AudioSourcePool.h"
#include "table/CardBase.h"
#include "table/CardSlotData.h"
#include "table/Move.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

namespace VantorGame {

using engine::GameObject;
using engine::Vector3;

CardSlot::CardSlot() = default;
CardSlot::~CardSlot() = default;

GameObject* CardSlot::Create(Type type, GameObject* parent) {
    const char* path = nullptr;
    switch (type) {
        case Type::empty: path = "Prefabs/CardSlot"; break;
        case Type::deck: path = "Prefabs/CardDeck"; break;
        case Type::draw: path = "Prefabs/CardDraw"; break;
        case Type::site: path = "Prefabs/CardSite"; break;
        case Type::anchor: path = "Prefabs/CardAnchor"; break;
    }
    if (!path) return nullptr;
    return engine::ScreenTemplate::Instantiate(path, parent);
}

void CardSlot::Init(TableHost* ctrl, int index) {
    // The stock and the waste call this first and then put in their own type, the name the log
    // lines carry. Of the two sounds, placeCardSound follows a tap and dropCardSound a drop.
    type = "CardSlot";
    gameCtrl = ctrl;
    anchorIndex = index;
    placeCardSound = kPlaceSound;
    dropCardSound = kPlaceSound;
    moveCtrl = std::make_unique<MoveCardCtrl>(this);
}

std::string CardSlot::ToJsonString() const {
    CardSlotData data;
    data.anchorIndex = anchorIndex;
    for (const CardBase* c : cardStack) data.cards.push_back(c->ToCardData());
    return engine::ToJson(data);
}

void CardSlot::FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) {
    const auto parsed = engine::FromJson<CardSlotData>(data);
    if (!parsed) return;  // logged by the reader; the pile stays as it is
    std::vector<CardBase*> cards;
    for (const CardData& d : parsed->cards) {
        // A card is matched by suit and rank alone; the stored face is then applied to the deck's
        // own object.
        auto it = std::find_if(deck.begin(), deck.end(), [&](const CardBase* c) {
            return static_cast<int>(c->suit) == d.suit && c->rank == d.rank;
        });
        if (it == deck.end()) {
            spdlog::error(
                "fernhollow: pile text of {} names a card that is not in the deck (suit {}, rank {}); left out", type,
                d.suit, d.rank);
            continue;
        }
        // Both entries would find the same object, and the pile would hold one card in two places.
        if (std::find(cards.begin(), cards.end(), *it) != cards.end()) {
            spdlog::error("fernhollow: pile text of {} names suit {} rank {} twice; left out", type, d.suit, d.rank);
            continue;
        }
        (*it)->Flip(d.flip, false);
        cards.push_back(*it);
    }
    // Appended to whatever the pile holds already. The pile type's own AddCards runs, so the stock
    // lays the cards face down and the waste face up, even where the text says otherwise.
    AddCards(cards, -1);
    SetRefresh();
}

void CardSlot::SetParent(GameObject* parent) {
    gameObject()->SetParent(parent, false);
    transform()->SetLocalScale(Vector3::One());
    transform()->SetLocalPosition({});
    SetRefresh();
}

// A negative index, or one past the end, appends and keeps the list's order. A valid index is used
// again for each card, so A, B put in at 0 ends as B, A.
void CardSlot::AddCards(const std::vector<CardBase*>& cards, int index) {
    for (CardBase* c : cards) {
        c->SetSlot(this);
        if (index < 0 || index > Count())
            cardStack.push_back(c);
        else
            cardStack.insert(cardStack.begin() + index, c);
    }
}

void CardSlot::Refresh() {
    const std::vector<Vector3> places = GetRestPositions();
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        // A dragged card is still in cardStack; laying it out would pull it from the finger and
        // end its drag state.
        if (c->state == CardBase::State::drag) continue;
        c->SetPosition(places[i]);
        c->state = CardBase::State::ide;
        c->SetDepth(baseDepth + static_cast<int>(i));
    }
}

// Refresh reads one place for each card, so an override must return as many positions as cardStack
// has cards.
std::vector<Vector3> CardSlot::GetRestPositions() const {
    return std::vector<Vector3>(cardStack.size(), GetPosition());
}

CardBase* CardSlot::GetTopCard() const { return cardStack.empty() ? nullptr : cardStack.back(); }

CardBase* CardSlot::GetLastCard() const { return cardStack.empty() ? nullptr : cardStack.front(); }

void CardSlot::FlipTopCard(bool) {}

void CardSlot::OnDenySmartMove(const std::vector<CardBase*>& cards) {
    PlaySound(kErrorSound);
    PlayShakingAni(cards);
}

void CardSlot::PlayShakingAni(const std::vector<CardBase*>& cards) {
    for (CardBase* c : cards) c->ShakeCard();
    // The routine only holds the cards for one frame; the clips end the shake.
    engine::Routines::Start(gameObject(), []() -> engine::Routine { co_await engine::NextFrame(); });
}

void CardSlot::OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip) {
    // Turned before the cards come back, while the top is still the card the move had uncovered.
    if (flip) FlipTopCard(false);
    if (!cardFlip)
        for (CardBase* c : cards) {
            c->Flip(false, false);
            c->clickable = false;  // a card back face down cannot be taken
        }
    moveCtrl->SmartMove(cards, nullptr);
    AddCards(cards, index);
    CheckGamePoint();
}

void CardSlot::ReverseMove(const Move& move) {
    // All or nothing: if the pile holds fewer cards than the move counted, it stays untouched and
    // the undo stops here.
    std::vector<CardBase*> cards = PopCards(move.count);
    if (cards.empty()) {
        spdlog::error("fernhollow: undo asks {} for {} cards but it holds {}", type, move.count, Count());
        return;
    }
    if (move.reverse) std::reverse(cards.begin(), cards.end());
    MoveRule& rule = MoveRule::Get();
    if (move.from < 0 || move.from >= static_cast<int>(rule.allCardSlot.size())) return;
    rule.allCardSlot[move.from]->OnReverseMove(cards, move.flip, move.stackIndex, move.cardFlip);
}

void CardSlot::SmartMove(const std::vector<CardBase*>& cards, CardSlot*, std::function<void()> onMoveComplete) {
    moveCtrl->SmartMove(cards, [onMoveComplete](MoveCardCtrl::State) {
        if (onMoveComplete) onMoveComplete();
    });
    AddCards(cards, -1);
}

void CardSlot::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) {
    target->SmartMove(cards, this, nullptr);
    // The run is in both piles until this line. Popping by count takes the right cards because the
    // run reaches the end of this pile, and only afterwards is the uncovered card the top that may
    // need turning.
    PopCards(static_cast<int>(cards.size()));
    bool flipped = false;
    if (CardBase* top = GetTopCard(); top && !top->flip) {
        FlipTopCard(true);
        flipped = true;
    }
    MoveHistory::Get().Add(Move::CreateMove(anchorIndex, target->anchorIndex, static_cast<int>(cards.size()), flipped,
                                            0, false, -1, true));
}

bool CardSlot::OnTapCard(CardBase* card) {
    if (!card || !card->flip) return false;
    if (OnlyTopCardActs() && card != GetTopCard()) return false;
    // Only copied: the run stays in the pile until a target is found, so a refused tap has nothing
    // to put back. The result is false on every path, moved or not.
    std::vector<CardBase*> cards = PopTapCards(card, false);
    ResetCards(cards);
    if (cards.empty()) return false;
    CardSlot* target = nullptr;
    if (!MoveRule::Get().SmartMove(cards, this, target)) {
        OnDenySmartMove(cards);
        return false;
    }
    OnPrepareSmartMove(cards, target);
    PlaySound(placeCardSound);
    CheckAfterMove();
    return false;
}

void CardSlot::OnDragCard(CardBase* card) {
    spdlog::debug("fernhollow: OnDragCard {} Dragable = {}", card ? card->ToString() : "none",
                  card && card->Dragable());
    if (!card || !card->clickable) return;
    if (card->state != CardBase::State::ide && card->state != CardBase::State::shake) return;
    if (!card->flip) return;
    if (OnlyTopCardActs() && card != GetTopCard()) return;
    std::vector<CardBase*> cards = PopTapCards(card, false);
    spdlog::debug("fernhollow: OnDragCard cards.Count = {}", cards.size());
    ResetCards(cards);
    if (cards.empty()) return;
    // The finger takes over: a flight still under way ends where the card is, and every card of
    // the run is held (no re-lay or clip end takes it back before the drop).
    for (CardBase* c : cards) {
        c->StopMoving();
        c->state = CardBase::State::drag;
    }
    moveCtrl->Set(cards);
    moveCtrl->SetState(MoveCardCtrl::State::normal_move);
}

void CardSlot::OnDraging(CardBase*, Vector3 delta) { moveCtrl->Move(delta); }

void CardSlot::DropCard(const std::vector<CardBase*>& cardList) {
    AddCards(cardList, -1);
    SetRefresh();
}

bool CardSlot::OnDropCard(CardBase*) {
    std::vector<CardBase*> cards = moveCtrl->cardList;
    // Back to idle first: Refresh skips a card in the drag state, so an accepted run would not be
    // laid in its new pile.
    for (CardBase* c : cards) c->state = CardBase::State::ide;
    CardSlot* target = nullptr;
    if (!cards.empty() && MoveRule::Get().Release(cards, target)) {
        target->DropCard(cards);
        PopCards(static_cast<int>(cards.size()));
        PlaySound(dropCardSound);
        MoveHistory& history = MoveHistory::Get();
        history.Add(Move::CreateMove(anchorIndex, target->anchorIndex, static_cast<int>(cards.size()), false, 0, false,
                                     -1, true));
        if (CardBase* top = GetTopCard(); top && !top->flip) {
            FlipTopCard(true);
            // Marked after recording: the turn is undone but earned no points.
            if (Move* last = history.Last()) last->flip = true;
        }
        moveCtrl->Clear();
        CheckAfterMove();
        SetRefresh();
        return true;
    }
    // The run never left cardStack, so the pile's own order needs no repair after a refused drop.
    moveCtrl->ReverseMove(nullptr);
    return false;
}

// Measured from the top card, which may lie away from the pile's own place, or from that place
// when the pile is empty. Both limits are strict: 9 across and 19 down overlap, 10 across does
// not.
bool CardSlot::IsOverlap(const CardBase* card) const {
    const CardBase* top = GetTopCard();
    const Vector3 ref = top ? top->GetPosition() : GetPosition();
    const Vector3 at = card->GetPosition();
    const float dx = std::abs(ref.x - at.x);
    const float dy = std::abs(ref.y - at.y);
    spdlog::trace("fernhollow: IsOverlap {} reference = ({}, {})", type, ref.x, ref.y);
    spdlog::trace("fernhollow: IsOverlap card = ({}, {})", at.x, at.y);
    spdlog::trace("fernhollow: IsOverlap dx = {}, dy = {}", dx, dy);
    return dx < 10 && dy < 20;
}

bool CardSlot::CanDropCard(const CardBase*) const { return false; }

std::vector<Vector3> CardSlot::GetEmptyPosition(int num) const {
    return std::vector<Vector3>(static_cast<size_t>(std::max(0, num)), GetPosition());
}

CardBase* CardSlot::PopTopCard(bool remove) {
    if (cardStack.empty()) return nullptr;
    CardBase* top = cardStack.back();
    if (remove) cardStack.pop_back();
    return top;
}

// Gives the card and everything above it: with A, B, C, D and a tap on C, the run is C, D. A card
// that is not in this pile gives an empty run, on which taps and drags stop.
std::vector<CardBase*> CardSlot::PopTapCards(CardBase* card, bool removeCard) {
    auto it = std::find(cardStack.begin(), cardStack.end(), card);
    if (it == cardStack.end()) return {};
    std::vector<CardBase*> run(it, cardStack.end());
    if (removeCard) cardStack.erase(it, cardStack.end());
    return run;
}

Vector3 CardSlot::GetPosition() const { return transform()->position(); }

// Takes from the end and keeps the order: two from A, B, C, D gives C, D. Zero, a negative number
// or more than the pile holds gives an empty list and removes nothing.
std::vector<CardBase*> CardSlot::PopCards(int num) {
    if (num <= 0 || num > Count()) return {};
    std::vector<CardBase*> top(cardStack.end() - num, cardStack.end());
    cardStack.erase(cardStack.end() - num, cardStack.end());
    return top;
}

void CardSlot::ResetCards(const std::vector<CardBase*>& cards) {
    for (CardBase* c : cards)
        if (c->IsShaking()) c->StopShaking();
}

void CardSlot::StepFrame() {
    // However many requests came since the last step, the pile is laid once.
    if (needRefresh) {
        Refresh();
        needRefresh = false;
    }
    if (moveCtrl) moveCtrl->OnUpdate();
}

void CardSlot::LateUpdate() { StepFrame(); }

void CardSlot::PlaySound(const std::string& file) const { AudioSourcePool::Get().PlaySound(file); }

// A won game skips the points check here; a pile without a host checks nothing.
void CardSlot::CheckAfterMove() const {
    if (!gameCtrl) return;
    if (!gameCtrl->CheckGameWin()) gameCtrl->CheckGamePoint();
}

void CardSlot::CheckGamePoint() const {
    if (gameCtrl) gameCtrl->CheckGamePoint();
}

}  // namespace VantorGame
