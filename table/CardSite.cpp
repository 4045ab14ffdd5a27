/*
 * Builds a pile of one suit in rising rank and answers a card played onto it with an effect and a
 * sound. A dropped card is celebrated at once by DropCard, one sent by a tap when its flight
 * completes, through the callback in SmartMove. Undo comes in through the inherited OnReverseMove,
 * which flies the cards with moveCtrl directly, so it is not celebrated.
 */
#include "table/CardSite.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routines.h"
#include "presentation/AudioSourcePool.h"
#include "table/CardBase.h"
#include "table/MoveCardCtrl.h"

namespace VantorGame {

using engine::Vector3;

void CardSite::Init(TableHost* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type = "CardSite_" + std::to_string(index);
    particleList.clear();
    for (int s = 0; s < 4; ++s) {
        engine::GameObject* effect = gameObject()->FindChild("Effect" + std::to_string(s));
        if (effect) effect->SetActive(false);
        // A missing effect is stored as null, so the list index still equals the suit number.
        particleList.push_back(effect);
    }
}

void CardSite::Refresh() {
    const Vector3 here = GetPosition();
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        if (c->state == CardBase::State::drag) continue;
        c->SetPosition(here);
        c->state = CardBase::State::ide;
        c->SetDepth(static_cast<int>(i));
        c->HideShadows();
        c->clickable = false;
    }
    if (CardBase* top = GetTopCard()) {
        top->Flip(true, false);
        top->clickable = true;
    }
}

bool CardSite::CanDropCard(const CardBase* card) const {
    if (!card) return false;
    const CardBase* top = GetTopCard();
    // An empty pile takes only an ace; on the five of hearts only the six of hearts fits.
    if (!top) return card->rank == 1;
    return card->suit == top->suit && card->rank == top->rank + 1;
}

std::vector<Vector3> CardSite::GetEmptyPosition(int num) const {
    return std::vector<Vector3>(static_cast<size_t>(num > 0 ? num : 0), GetPosition());
}

void CardSite::DropCard(const std::vector<CardBase*>& cardList) {
    CardSlot::DropCard(cardList);
    if (!cardList.empty()) PlayOnSiteAnimation(static_cast<int>(cardList.front()->suit));
}

void CardSite::SmartMove(const std::vector<CardBase*>& cards, CardSlot*, std::function<void()> onMoveComplete) {
    // An empty list gives -1, which makes the callback skip the celebration.
    const int suit = cards.empty() ? -1 : static_cast<int>(cards.front()->suit);
    moveCtrl->SmartMove(cards, [this, onMoveComplete, suit](MoveCardCtrl::State) {
        if (onMoveComplete) onMoveComplete();
        if (suit >= 0) PlayOnSiteAnimation(suit);
    });
    // Added while the cards still fly, so a rule asked in the meantime already sees the new top.
    AddCards(cards, -1);
}

void CardSite::PlayOnSiteAnimation(int suit) {
    if (suit < 0 || suit >= static_cast<int>(particleList.size())) return;
    engine::GameObject* effect = particleList[static_cast<size_t>(suit)];
    engine::Routines::Start(gameObject(), [this, effect]() -> engine::Routine {
        if (effect) {
            effect->SetActive(true);
            if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
        // The sound comes 0.2 seconds in and the effect is hidden at 0.8 seconds; without an
        // effect the sound still plays.
        co_await engine::Seconds(0.2);
        PlaySound(kSiteSound);
        co_await engine::Seconds(0.6);
        if (effect) effect->SetActive(false);
    });
}

}  // namespace VantorGame
