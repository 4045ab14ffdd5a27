// Deals a new game: cards fly from the stock's place to the columns row by row, one a frame, then the tops turn up.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace VantorGame {

class CardAnchor;
class CardBase;
class CardDeck;
struct DealRound;

class DealCardsAni : public engine::Behaviour {
public:
    static constexpr const char* kDealSound = "new_deal-wav.wav";
    // The tag of the dealing routine, which a new deal stops.
    static constexpr const char* kRoutineTag = "deal";

    std::vector<CardBase*> deck;
    CardDeck* cardDeck = nullptr;
    std::vector<CardAnchor*> cardAnchorList;
    const DealRound* round = nullptr;
    bool finish = true;

    // round may be nullptr (the columns take the first cards of deck); it must outlive the deal.
    void StartDeal(const std::vector<CardBase*>& deckCards, CardDeck* stock, const std::vector<CardAnchor*>& anchors,
                   const DealRound* dealRound);
};

}  // namespace VantorGame
