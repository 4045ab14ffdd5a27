// A pile of cards on the table: its layout, which cards may be taken, taps, drags and drops, undo, and its text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace VantorGame {

class CardBase;
class TableHost;
class MoveCardCtrl;
struct Move;

// The base is also the spare pile (index 4), which never holds a card. The piles do not own their
// cards (the controller's deck does); every card in cardStack has slot == this. Offsets in layout
// units are applied in the pile's parent space (MoveRule::OffsetPosition). A re-lay (Refresh) leaves
// a card that is being dragged where the finger has it: the drop or the flight back places it.
class CardSlot : public engine::Behaviour {
public:
    enum class Type : int32_t { empty = 0, deck = 1, draw = 2, site = 3, anchor = 4 };

    static constexpr const char* kPlaceSound = "place_card-wav.wav";
    static constexpr const char* kErrorSound = "card_error-wav.wav";

    float flipCardSpace = 0;
    float unflipCardSpace = 0;
    std::string type;
    int anchorIndex = 0;
    std::vector<CardBase*> cardStack;
    bool needRefresh = false;
    std::unique_ptr<MoveCardCtrl> moveCtrl;
    int baseDepth = 0;
    TableHost* gameCtrl = nullptr;
    std::string placeCardSound = kPlaceSound;
    std::string dropCardSound = kPlaceSound;

    CardSlot();
    ~CardSlot() override;

    // The pile object from its template ("Prefabs/CardSite", ...) under parent; nullptr for a bad type.
    static engine::GameObject* Create(Type type, engine::GameObject* parent = nullptr);

    virtual void Init(TableHost* ctrl, int index);
    virtual std::string ToJsonString() const;
    virtual void FromJsonString(const std::string& data, const std::vector<CardBase*>& deck);
    virtual void SetParent(engine::GameObject* parent);
    virtual void AddCards(const std::vector<CardBase*>& cards, int index);
    virtual void Refresh();
    virtual CardBase* GetTopCard() const;
    virtual CardBase* GetLastCard() const;
    virtual void FlipTopCard(bool flip);
    virtual void OnDenySmartMove(const std::vector<CardBase*>& cards);
    virtual void OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip);
    virtual void ReverseMove(const Move& move);
    virtual void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source, std::function<void()> onMoveComplete);
    virtual void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target);
    virtual bool OnTapCard(CardBase* card);
    virtual void OnDragCard(CardBase* card);
    virtual void OnDraging(CardBase* card, engine::Vector3 delta);
    virtual void DropCard(const std::vector<CardBase*>& cardList);
    virtual bool OnDropCard(CardBase* card);
    virtual bool IsOverlap(const CardBase* card) const;
    virtual bool CanDropCard(const CardBase* card) const;
    virtual std::vector<engine::Vector3> GetEmptyPosition(int num) const;
    // Where each card of cardStack lies once the pile has re-laid it (world positions, bottom first).
    virtual std::vector<engine::Vector3> GetRestPositions() const;
    virtual CardBase* PopTopCard(bool remove);
    virtual std::vector<CardBase*> PopTapCards(CardBase* card, bool removeCard);

    engine::Vector3 GetPosition() const;
    void SetRefresh() { needRefresh = true; }
    bool EqualTo(const CardSlot* pile) const { return pile && pile->anchorIndex == anchorIndex; }
    int Count() const { return static_cast<int>(cardStack.size()); }
    void Clear() { cardStack.clear(); }
    // The top num cards, bottom first, removed; empty (and nothing changed) when there are fewer.
    std::vector<CardBase*> PopCards(int num);
    void ResetCards(const std::vector<CardBase*>& cards);
    void PlayShakingAni(const std::vector<CardBase*>& cards);

    void LateUpdate() override;

protected:
    // Whether only the top card takes taps and drags (the waste, the foundations): a card below it
    // must not carry the cards above off as a run, even when a flight leaves it bare for a moment.
    virtual bool OnlyTopCardActs() const { return false; }
    // The per-frame step: refresh when marked, then the mover.
    void StepFrame();
    void PlaySound(const std::string& file) const;
    // Win check, then (if not won) the automatic-completion point.
    void CheckAfterMove() const;
    void CheckGamePoint() const;
};

}  // namespace VantorGame
