/*
 * Moves cards for one pile, either by dragging or by flight. A drag gathers deltas in Move and
 * applies them in OnUpdate; a flight starts the cards' own tweens in Fly, and OnUpdate then polls
 * Arrived. Once the cards have landed, the mover empties itself and calls back with the state that
 * ended.
 */
#include "table/MoveCardCtrl.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Ease.h"
#include "engine/core/Transform.h"
#include "presentation/Utils.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"

namespace VantorGame {

using engine::Vector3;

// The state is none afterwards, so a drag also needs SetState(normal_move) before OnUpdate will
// shift the cards.
void MoveCardCtrl::Set(const std::vector<CardBase*>& cards) {
    Clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(depth + static_cast<int>(i));
        cardList.push_back(cards[i]);
    }
}

void MoveCardCtrl::Clear() {
    cardList.clear();
    movePosition.clear();
    hintSpeed = 0;
    state = State::none;
    // A flight that is cut short does not report. The callback must therefore be stored after Set
    // or Clear, as SmartMove and MoveCards do.
    finCallback = nullptr;
}

void MoveCardCtrl::Move(Vector3 move) {
    // Several deltas between two frames add up: 3 and then 2 shift the cards by 5 in one step.
    if (!cardList.empty()) moveDelta += move;
}

void MoveCardCtrl::Fly() {
    for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i)
        cardList[i]->MoveTo(movePosition[i], speedRate, engine::Ease::Linear, true);
}

void MoveCardCtrl::SmartMove(const std::vector<CardBase*>& cards, Callback callback) {
    Set(cards);
    finCallback = std::move(callback);
    // This asks for the next free places and does not add the cards to the pile.
    movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(cards.size()));
    Fly();
    state = State::smart_move;
}

void MoveCardCtrl::MoveCards(const std::vector<CardBase*>& cards, const std::vector<Vector3>& positions,
                             Callback callback) {
    Clear();
    finCallback = std::move(callback);
    // Unlike SmartMove, this leaves the cards' depths alone and takes the targets from the caller.
    cardList = cards;
    movePosition = positions;
    Fly();
    state = State::smart_move;
}

void MoveCardCtrl::ReverseMove(Callback callback) {
    finCallback = std::move(callback);
    // The held cards must be the pile's top ones. They come off first so that the free places are
    // those they left: with five cards and two held, the targets are the fourth and fifth places.
    // They are added back while still flying.
    sourceSlot->PopCards(Count());
    movePosition = sourceSlot->GetEmptyPosition(Count());
    Fly();
    sourceSlot->AddCards(cardList, -1);
    state = State::reverse_move;
}

bool MoveCardCtrl::Arrived(bool log) const {
    // With no cards or no targets there is no arrival, so the callback does not run.
    if (cardList.empty() || movePosition.empty()) return false;
    bool all = true;
    for (size_t i = 0; i < cardList.size(); ++i) {
        const Vector3 at = cardList[i]->GetPosition();
        // A card without a target is compared with its own position and so does not hold up the
        // others.
        const Vector3 target = i < movePosition.size() ? movePosition[i] : at;
        if (log)
            spdlog::trace(
                "fernhollow: OnReverseMove card = {}, cardPosition = ({:.8f}, {:.8f}), target = ({:.8f}, {:.8f})",
                cardList[i]->ToString(), at.x, at.y, target.x, target.y);
        if (!Utils::IsVeryClose(at, target)) all = false;
    }
    return all;
}

void MoveCardCtrl::OnUpdate() {
    switch (state) {
        case State::normal_move:
            if (moveDelta.x != 0 || moveDelta.y != 0 || moveDelta.z != 0) {
                for (CardBase* c : cardList) {
                    c->transform()->SetPosition(c->GetPosition() + moveDelta);
                    spdlog::trace("fernhollow: drag {} to ({}, {})", c->ToString(), c->GetPosition().x,
                                  c->GetPosition().y);
                }
                moveDelta = {};
            }
            break;
        case State::smart_move:
        case State::reverse_move: {
            const State was = state;
            if (!Arrived(was == State::reverse_move)) break;
            // Clear drops finCallback, so it is moved out first. Calling it last lets it start a
            // new flight on this mover.
            Callback done = std::move(finCallback);
            Clear();
            if (done) done(was);
            break;
        }
        case State::none:
        case State::hint_move: break;
    }
}

}  // namespace VantorGame
