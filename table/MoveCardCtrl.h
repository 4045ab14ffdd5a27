// A pile's mover: drags the held cards, flies cards into its pile, and sends refused cards back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"

namespace VantorGame {

class CardBase;
class CardSlot;

// Flights are the cards' own MoveTo tweens; the mover only watches for arrival, once per frame
// (OnUpdate, from its pile's late step). A card has arrived when it is within IsVeryClose of its
// target.
class MoveCardCtrl {
public:
    enum class State : int32_t { none = 0, normal_move = 1, smart_move = 2, reverse_move = 3, hint_move = 4 };
    using Callback = std::function<void(State)>;

    std::vector<CardBase*> cardList;
    std::vector<engine::Vector3> movePosition;
    float hintSpeed = 0;
    float speedRate = 1;
    int depth = 1000;
    engine::Vector3 moveDelta{};
    State state = State::none;
    CardSlot* sourceSlot = nullptr;
    Callback finCallback;

    explicit MoveCardCtrl(CardSlot* slot) : sourceSlot(slot) {}

    int Count() const { return static_cast<int>(cardList.size()); }
    void Set(const std::vector<CardBase*>& cards);
    void Clear();
    void SetState(State s) { state = s; }
    void Move(engine::Vector3 move);
    void SmartMove(const std::vector<CardBase*>& cards, Callback callback);
    void MoveCards(const std::vector<CardBase*>& cards, const std::vector<engine::Vector3>& positions,
                   Callback callback);
    void ReverseMove(Callback callback);
    void OnUpdate();

private:
    bool Arrived(bool log) const;
    void Fly();
};

}  // namespace VantorGame
