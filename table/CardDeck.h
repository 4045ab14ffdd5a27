// The stock: face-down cards, the next to turn first; a tap turns one or three onto the waste.
#pragma once

#include <vector>

#include "engine/ui/PointerClickHandler.h"
#include "table/CardSlot.h"

namespace VantorGame {

// cardStack[0] is the top card (the next one turned); recycled cards are appended at the end.
class CardDeck : public CardSlot, public engine::PointerClickHandler {
public:
    static constexpr const char* kDraw1Sound = "draw_card1-wav.wav";
    static constexpr const char* kDraw3Sound = "draw_card3-wav.wav";

    void Init(TableHost* ctrl, int index) override;
    void AddCards(const std::vector<CardBase*>& cards, int index) override;
    void Refresh() override;
    CardBase* GetTopCard() const override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) const override;
    void OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip) override;
    bool OnTapCard(CardBase* card) override;
    void OnDragCard(CardBase* card) override;
    void OnDraging(CardBase* card, engine::Vector3 delta) override;
    bool OnDropCard(CardBase* card) override;

    // A tap on the stock's own place: when it is empty, the waste is turned back.
    void OnPointerClick();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPress();
};

}  // namespace VantorGame
