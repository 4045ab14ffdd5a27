// A tableau column: builds down in alternating colours, fanned down, squeezed to fit the screen.
#pragma once

#include <vector>

#include "table/CardSlot.h"

namespace VantorGame {

class CardAnchor : public CardSlot {
public:
    static constexpr float defaultflipCardSpace = 50.0f;
    static constexpr float kPortraitLimit = 1280;
    static constexpr float kLandscapeLimit = 700;
    // The face-up spacing is never squeezed below this: the rank in a card's corner stays readable.
    static constexpr float kMinFlipSpace = 20;

    int capacity = 0;

    void Init(TableHost* ctrl, int index) override;
    void Refresh() override;
    void FlipTopCard(bool flip) override;
    bool CanDropCard(const CardBase* card) const override;
    // Incoming cards go below the place the top card will have, not where a flying top card is now.
    std::vector<engine::Vector3> GetEmptyPosition(int num) const override;
    std::vector<engine::Vector3> GetRestPositions() const override;

    engine::Vector3 GetDealPosition() const;
    // Sets flipCardSpace so that the column fits the height limit of the current orientation and,
    // on a short screen, the room down to its holder's column floor.
    void Refactory();
    bool HaveUnflipCard() const;
    std::vector<CardBase*> GetFlippedCards() const;

    // The face-up spacing for a column of that card height and counts under that height limit.
    static float FitSpacing(float cardHeight, int faceUp, int faceDown, float unflipSpace, float limit);

private:
    // The offset below the column's own place of each card at rest, and last that of the next card.
    std::vector<float> Offsets() const;
    engine::Vector3 PlaceAt(float offset) const;
};

}  // namespace VantorGame
