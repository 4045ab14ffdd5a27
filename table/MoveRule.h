// The fourteen piles and every question of where cards may go: drops, taps, collection, the wand's card.
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/Vector3.h"
#include "table/PileIndex.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VantorGame {

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class TableHost;

// Searches are plain scans in a fixed order; out-parameters are untouched when nothing is found.
// A card that lies on a foundation is never offered to another foundation (an ace would hop between
// empty ones, each hop a scored move and a collected card); it may still go to a column.
class MoveRule : public engine::Singleton<MoveRule> {
public:
    std::vector<CardSlot*> allCardSlot;
    int siteIndex = PileIndex::kFirstSite;
    int drawIndex = PileIndex::kWaste;
    int deckIndex = PileIndex::kStock;
    int anchorIndex = PileIndex::kFirstColumn;

    std::vector<CardSite*> GetCardSites() const;
    std::vector<CardAnchor*> GetCardAnchor() const;
    CardDraw* GetCardDraw() const;
    CardDeck* GetCardDeck() const;

    // Builds the fourteen piles under parent: foundations 0-3, the spare 4, the waste 5, the stock 6
    // and the columns 7-13 (capacity index - 6). Piles made earlier are destroyed first.
    void Init(TableHost* ctrl, engine::GameObject* parent = nullptr);
    bool Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const;
    bool SmartMove(const std::vector<CardBase*>& cardList, const CardSlot* sourceSlot, CardSlot*& targetSlot) const;
    bool SmartMoveSite(const CardBase* card, const CardSlot* sourceSlot, CardSlot*& targetSlot) const;
    // Whether any card may move other than by turning the stock: a face-up card of a column, with
    // the run above it, onto another column (a king heading its column is not offered an empty one)
    // or, on top, onto a foundation; any card of the stock or the waste (turning reaches each) onto
    // a foundation or a column; a foundation's top card onto a column.
    bool HasMoveBesidesStock() const;
    CardBase* FindCard(int rank, int suit) const;
    CardBase* FindMagicCard(CardSlot*& siteSlot) const;

    // t's world position moved by delta in the space of t's parent.
    static engine::Vector3 OffsetPosition(const engine::Transform* t, engine::Vector3 delta);

private:
    // Whether the foundation may be offered a single card that comes from source.
    bool SiteMayTake(const CardSite* site, const CardSlot* source) const;
};

}  // namespace VantorGame
