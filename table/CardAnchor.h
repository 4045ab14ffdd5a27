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

    int capacity = 0;

    void Init(TableHost* ctrl, int index) override;
    void Refresh() override;
    void FlipTopCard(bool flip) override;
    bool CanDropCard(const CardBase* card) const override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) const override;

    engine::Vector3 GetDealPosition() const;
    // Sets flipCardSpace so that the column fits the height limit of the current orientation.
    void Refactory();
    bool HaveUnflipCard() const;
    std::vector<CardBase*> GetFlippedCards() const;

    // The face-up spacing for a column of that card height and counts under that height limit.
    static float FitSpacing(float cardHeight, int faceUp, int faceDown, float unflipSpace, float limit);
};

}  // namespace VantorGame
