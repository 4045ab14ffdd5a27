/*
 * Lays out a column and decides which cards it takes. Refresh lets Refactory choose the face-up
 * gap, then adds up the gaps into offsets and puts the cards there. The landing places of incoming
 * cards come from the same offsets, so they depend on the flipCardSpace set last. The gap below a
 * card depends on that card: unflipCardSpace under a face-down one, flipCardSpace under a face-up
 * one.
 */
#include "table/CardAnchor.h"

#include <algorithm>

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

// Spreads the excess height over the gaps between the face-up cards. With card height 134, 13 face
// up, 6 face down at 15 and a limit of 700, the height is 134 + 650 + 90 = 874; the excess of 174
// over 12 gaps takes 14.5 from 50 and gives 35.5.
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
    float limit = orientation == 0 ? kPortraitLimit : kLandscapeLimit;
    // The fixed limits suit a tall phone; on a squarer screen a long column would run off its
    // bottom edge or under the tool bar, so the room from the column's top down to the floor
    // bounds it too (cards are placed by their centres).
    if (const engine::Transform* parent = transform()->parent(); gameCtrl && parent)
        if (const auto floor = gameCtrl->ColumnFloor(*parent)) {
            const float top = transform()->localPosition().y + cardHeight / 2;
            // The room counts as at least one card height, even when the floor lies higher than
            // that.
            limit = std::min(limit, std::max(top - *floor, cardHeight));
        }
    // The minimum wins over the limit, so a very long column can still be taller than the limit.
    flipCardSpace = std::max(FitSpacing(cardHeight, faceUp, faceDown, unflipCardSpace, limit), kMinFlipSpace);
}

void CardAnchor::Refresh() {
    Refactory();
    const std::vector<Vector3> places = GetRestPositions();
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        // A dragged card keeps its place under the pointer, but its offset still counts for the
        // cards after it.
        if (c->state == CardBase::State::drag) continue;
        c->SetPosition(places[i]);
        c->SetDepth(static_cast<int>(i));
        if (c->flip) c->clickable = true;
    }
}

// Holds one entry more than there are cards, so back() is valid for an empty column too. Two
// face-down cards and a face-up one at gaps 15 and 50 give 0, 15, 30, 80.
std::vector<float> CardAnchor::Offsets() const {
    std::vector<float> out{0};
    for (const CardBase* c : cardStack) out.push_back(out.back() + (c->flip ? flipCardSpace : unflipCardSpace));
    return out;
}

Vector3 CardAnchor::PlaceAt(float offset) const { return MoveRule::OffsetPosition(transform(), {0, -offset, 0}); }

std::vector<Vector3> CardAnchor::GetRestPositions() const {
    const std::vector<float> offsets = Offsets();
    std::vector<Vector3> out;
    for (size_t i = 0; i < cardStack.size(); ++i) out.push_back(PlaceAt(offsets[i]));
    return out;
}

void CardAnchor::FlipTopCard(bool flip) {
    CardBase* top = GetTopCard();
    if (!top) return;
    // The turn is animated only when the card goes face up.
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
    float offset = Offsets().back();
    for (int i = 0; i < num; ++i) {
        out.push_back(PlaceAt(offset));
        // Incoming cards are taken to be face up, so each one moves the next down by the face-up
        // gap.
        offset += flipCardSpace;
    }
    return out;
}

// Treats the cards already there as face down: with a count of 3 and a gap of 15 the place is 45
// below the column's own.
Vector3 CardAnchor::GetDealPosition() const { return PlaceAt(unflipCardSpace * static_cast<float>(Count())); }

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
