// The waste: the cards turned from the stock, the top three fanned to the left, and recycling.
#pragma once

#include <memory>
#include <vector>

#include "table/CardSlot.h"

namespace VantorGame {

// cardStack grows at the back, so its last card is the top and the only one that can be tapped or
// dragged. The three slot fields hold the fan as ComputeSlots last found it, for ExpandCards; the
// const layout methods ask CurrentFan instead.
class CardDraw : public CardSlot {
public:
    // Distance between neighbouring fan places; the whole fan spans two steps, 70.
    static constexpr float kFanStep = 35;

    // Slides the top two resting cards apart from moveCtrl, so a slide and a flight can run
    // together. Update has to step it.
    std::unique_ptr<MoveCardCtrl> stackMove;
    engine::Vector3 leftSlot{};
    engine::Vector3 centerSlot{};
    engine::Vector3 rightSlot{};

    CardDraw();
    ~CardDraw() override;

    void Init(TableHost* ctrl, int index) override;
    void FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) override;
    void SetParent(engine::GameObject* parent) override;
    void AddCards(const std::vector<CardBase*>& cards, int index) override;
    void Refresh() override;
    void OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip) override;
    void ReverseMove(const Move& move) override;
    void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source,
                   std::function<void()> onMoveComplete) override;
    void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) override;
    bool OnDropCard(CardBase* card) override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) const override;
    std::vector<engine::Vector3> GetRestPositions() const override;

    void RecycleCards();
    void CollapseCards(int num);
    void ExpandCards(int num);

    void Update() override;

protected:
    bool OnlyTopCardActs() const override { return true; }

private:
    struct Fan {
        engine::Vector3 left, center, right;
    };
    // The three fan positions where the pile is now.
    Fan CurrentFan() const;
    void ComputeSlots();
};

}  // namespace VantorGame
