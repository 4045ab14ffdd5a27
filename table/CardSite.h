// A foundation: builds one suit from ace to king, and celebrates a card that arrives.
#pragma once

#include <vector>

#include "table/CardSlot.h"

namespace VantorGame {

class CardSite : public CardSlot {
public:
    static constexpr const char* kSiteSound = "cardbacksite-wav.wav";

    // One celebration effect per suit, in suit order (children "Effect0".. of the template).
    std::vector<engine::GameObject*> particleList;

    void Init(TableHost* ctrl, int index) override;
    void Refresh() override;
    bool CanDropCard(const CardBase* card) const override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) const override;
    void DropCard(const std::vector<CardBase*>& cardList) override;
    void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source,
                   std::function<void()> onMoveComplete) override;
    void PlayOnSiteAnimation(int suit);

protected:
    bool OnlyTopCardActs() const override { return true; }
};

}  // namespace VantorGame
