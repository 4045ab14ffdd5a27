#include "table/CardAnchor.h"

#include "engine/core/Transform.h"
#include "table/CardBase.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

namespace VantorGame {

using engine::Vector3;

void CardAnchor::Init(TableHost* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    flipCardSpace = defaultflipCardSpace;
    unflipCardSpace = 15;
    type = "CardAnchor_" + std::to_string(index);
}

float CardAnchor::FitSpacing(float cardHeight, int faceUp, int faceDown, float unflipSpace, float limit) {
    const float height =
        cardHeight + defaultflipCardSpace * static_cast<float>(faceUp) + unflipSpace * static_cast<float>(faceDown);
    // A single face-up card has no gap to squeeze (and would divide by zero).
    if (height > limit && faceUp > 1) return defaultflipCardSpace - (height - limit) / static_cast<float>(faceUp - 1);
    return defaultflipCardSpace;
}

void CardAnchor::Refactory() {
    int faceUp = 0;
    int faceDown = 0;
    for (const CardBase* c : cardStack) (c->flip ? faceUp : faceDown)++;
    const float cardHeight = cardStack.empty() ? 0.0f : static_cast<float>(cardStack.front()->height());
    const int orientation = gameCtrl ? gameCtrl->Orientation() : 0;
    const float limit = orientation == 0 ? kPortraitLimit : kLandscapeLimit;
    flipCardSpace = FitSpacing(cardHeight, faceUp, faceDown, unflipCardSpace, limit);
}

void CardAnchor::Refresh() {
    Refactory();
    float offset = 0;
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        c->SetPosition(MoveRule::OffsetPosition(transform(), {0, -offset, 0}));
        c->SetDepth(static_cast<int>(i));
        if (c->flip) c->clickable = true;
        offset += c->flip ? flipCardSpace : unflipCardSpace;
    }
}

void CardAnchor::FlipTopCard(bool flip) {
    CardBase* top = GetTopCard();
    if (!top) return;
    top->Flip(flip, flip);
    top->clickable = flip;
}

bool CardAnchor::CanDropCard(const CardBase* card) const {
    if (!card) return false;
    const CardBase* top = GetTopCard();
    if (!top) return card->rank == 13;
    return card->rank == top->rank - 1 && !CardBase::SameColor(card->suit, top->suit);
}

std::vector<Vector3> CardAnchor::GetEmptyPosition(int num) const {
    std::vector<Vector3> out;
    if (num <= 0) return out;
    const CardBase* top = GetTopCard();
    Vector3 first;
    const engine::Transform* space;
    if (top) {
        space = top->transform();
        first = MoveRule::OffsetPosition(space, {0, -(top->flip ? flipCardSpace : unflipCardSpace), 0});
    } else {
        space = transform();
        first = GetPosition();
    }
    out.push_back(first);
    // Further positions step down by flipCardSpace in the same parent space.
    const engine::Transform* parent = space->parent();
    Vector3 local = parent ? parent->InverseTransformPoint(first) : first;
    for (int i = 1; i < num; ++i) {
        local.y -= flipCardSpace;
        out.push_back(parent ? parent->TransformPoint(local) : local);
    }
    return out;
}

Vector3 CardAnchor::GetDealPosition() const {
    return MoveRule::OffsetPosition(transform(), {0, -unflipCardSpace * static_cast<float>(Count()), 0});
}

bool CardAnchor::HaveUnflipCard() const {
    for (const CardBase* c : cardStack)
        if (!c->flip) return true;
    return false;
}

std::vector<CardBase*> CardAnchor::GetFlippedCards() const {
    std::vector<CardBase*> out;
    for (CardBase* c : cardStack)
        if (c->flip) out.push_back(c);
    return out;
}

}  // namespace VantorGame
