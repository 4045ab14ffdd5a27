/*
 * Builds the table's piles and answers where cards may go. Init fills allCardSlot in a fixed
 * order, and the getters cast by index on the strength of that order, so the two must change
 * together. The move searches share SiteMayTake and the piles' own CanDropCard; they move no
 * cards, and only report a target through a reference that stays untouched when they fail.
 * FindMagicCard picks a card that a foundation needs next, wherever it lies.
 */
#include "table/MoveRule.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"

namespace VantorGame {

using engine::GameObject;
using engine::Vector3;

namespace {

// A pile from its template, or a bare object with the component when the template is missing.
template <class T>
T* MakePile(CardSlot::Type type, const char* name, GameObject* parent) {
    // Create may give no object, or one without the T component. The second kind is destroyed
    // before the bare pile replaces it, so no stray object stays under parent. CreateRect supplies
    // the RectTransform that the cast relies on.
    GameObject* go = CardSlot::Create(type, parent);
    T* pile = go ? go->GetComponent<T>() : nullptr;
    if (!pile) {
        spdlog::error("fernhollow: pile template for {} has no {} component; making a bare pile", name, name);
        if (go) GameObject::DestroyImmediate(go);
        go = GameObject::CreateRect(name, parent);
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({96, 134});
        pile = go->AddComponent<T>();
    }
    return pile;
}

}  // namespace

// The casts hold because Init puts CardSite piles at these indices. Before Init the list is empty,
// so the bound check yields an empty result.
std::vector<CardSite*> MoveRule::GetCardSites() const {
    std::vector<CardSite*> out;
    for (int i = siteIndex; i < siteIndex + 4 && i < static_cast<int>(allCardSlot.size()); ++i)
        out.push_back(static_cast<CardSite*>(allCardSlot[i]));
    return out;
}

std::vector<CardAnchor*> MoveRule::GetCardAnchor() const {
    std::vector<CardAnchor*> out;
    for (int i = anchorIndex; i < anchorIndex + 7 && i < static_cast<int>(allCardSlot.size()); ++i)
        out.push_back(static_cast<CardAnchor*>(allCardSlot[i]));
    return out;
}

// Returns nullptr until Init has filled the list; HasMoveBesidesStock checks for that.
CardDraw* MoveRule::GetCardDraw() const {
    return drawIndex < static_cast<int>(allCardSlot.size()) ? static_cast<CardDraw*>(allCardSlot[drawIndex]) : nullptr;
}

CardDeck* MoveRule::GetCardDeck() const {
    return deckIndex < static_cast<int>(allCardSlot.size()) ? static_cast<CardDeck*>(allCardSlot[deckIndex]) : nullptr;
}

void MoveRule::Init(TableHost* ctrl, GameObject* parent) {
    // Init can run again for a new table, so the earlier piles are destroyed first, except those
    // already gone.
    for (CardSlot* pile : allCardSlot)
        if (pile && !pile->gameObject()->destroyed()) GameObject::Destroy(pile->gameObject());
    allCardSlot.clear();
    // The push order is the index: foundations 0 to 3, the spare pile 4, the waste 5, the stock 6,
    // columns from 7. Saved moves and the index checks depend on it.
    for (int i = 0; i < PileIndex::kSiteCount; ++i)
        allCardSlot.push_back(MakePile<CardSite>(CardSlot::Type::site, "CardSite", parent));
    allCardSlot.push_back(MakePile<CardSlot>(CardSlot::Type::empty, "CardSlot", parent));
    allCardSlot.push_back(MakePile<CardDraw>(CardSlot::Type::draw, "CardDraw", parent));
    allCardSlot.push_back(MakePile<CardDeck>(CardSlot::Type::deck, "CardDeck", parent));
    for (int i = 0; i < PileIndex::kColumnCount; ++i)
        allCardSlot.push_back(MakePile<CardAnchor>(CardSlot::Type::anchor, "CardAnchor", parent));
    for (int i = 0; i < static_cast<int>(allCardSlot.size()); ++i) {
        allCardSlot[i]->Init(ctrl, i);
        allCardSlot[i]->gameObject()->SetName(allCardSlot[i]->type);
        // Column 7 gets capacity 1, column 8 gets 2, and so on; a deal without a round fills each
        // column up to this number.
        if (PileIndex::IsColumn(i))
            static_cast<CardAnchor*>(allCardSlot[i])->capacity = i - PileIndex::kFirstColumn + 1;
    }
}

// A card on one foundation is never offered another, which would change nothing on the table. A
// null source counts as not being a foundation.
bool MoveRule::SiteMayTake(const CardSite* site, const CardSlot* source) const {
    const bool fromSite =
        source && source->anchorIndex >= siteIndex && source->anchorIndex < siteIndex + PileIndex::kSiteCount;
    return !fromSite && !site->EqualTo(source);
}

// Picks the target of a drag: the pile must overlap the first card of the run and accept it.
// Foundations are considered for a single card only. Among several candidates the one nearest to
// the card wins, and on a tie the earlier one, so a foundation comes before a column.
bool MoveRule::Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const {
    if (cardList.empty()) return false;
    const CardBase* card = cardList.front();
    const CardSlot* source = card->GetSourceSlot();
    std::vector<CardSlot*> candidates;
    auto consider = [&](CardSlot* pile) {
        // The pile the card came from is no target; dropping there is not a move.
        if (pile->EqualTo(source)) return;
        if (pile->IsOverlap(card) && pile->CanDropCard(card)) candidates.push_back(pile);
    };
    if (cardList.size() == 1)
        for (CardSite* site : GetCardSites())
            if (SiteMayTake(site, source)) consider(site);
    for (CardAnchor* anchor : GetCardAnchor()) consider(anchor);
    if (candidates.empty()) return false;
    const Vector3 at = card->GetPosition();
    CardSlot* best = candidates.front();
    // Squared distances order the same way as true ones, so no root is needed.
    float bestDistance = Vector3::SqrDistance(best->GetPosition(), at);
    for (size_t i = 1; i < candidates.size(); ++i) {
        const float d = Vector3::SqrDistance(candidates[i]->GetPosition(), at);
        if (d < bestDistance) {
            best = candidates[i];
            bestDistance = d;
        }
    }
    targetSlot = best;
    return true;
}

// Picks a target without regard to position: the first foundation that accepts a single card, else
// the first column that accepts the run's first card. The source pile is skipped.
bool MoveRule::SmartMove(const std::vector<CardBase*>& cardList, const CardSlot* sourceSlot,
                         CardSlot*& targetSlot) const {
    if (cardList.empty()) return false;
    const CardBase* card = cardList.front();
    spdlog::debug("fernhollow: SmartMove topCard = {}", card->ToString());
    if (cardList.size() == 1)
        for (CardSite* site : GetCardSites())
            if (SiteMayTake(site, sourceSlot) && site->CanDropCard(card)) {
                targetSlot = site;
                return true;
            }
    for (CardAnchor* anchor : GetCardAnchor())
        if (!anchor->EqualTo(sourceSlot) && anchor->CanDropCard(card)) {
            spdlog::debug("fernhollow: anchor got it!");
            targetSlot = anchor;
            return true;
        }
    return false;
}

// Tries foundations only. It does not check that the card is on top of its pile, so the caller
// must pass one that can leave alone.
bool MoveRule::SmartMoveSite(const CardBase* card, const CardSlot* sourceSlot, CardSlot*& targetSlot) const {
    if (!card) return false;
    spdlog::debug("fernhollow: SmartMoveSite topCard = {}", card->ToString());
    for (CardSite* site : GetCardSites())
        if (SiteMayTake(site, sourceSlot) && site->CanDropCard(card)) {
            targetSlot = site;
            return true;
        }
    return false;
}

// Turning the stock does not count as a move here. The search stops at the first move it finds,
// and moving part of a face-up run counts too.
bool MoveRule::HasMoveBesidesStock() const {
    const std::vector<CardSite*> sites = GetCardSites();
    const std::vector<CardAnchor*> columns = GetCardAnchor();
    auto toFoundation = [&](const CardBase* card, const CardSlot* from) {
        return std::any_of(sites.begin(), sites.end(),
                           [&](const CardSite* s) { return SiteMayTake(s, from) && s->CanDropCard(card); });
    };
    auto toColumn = [&](const CardBase* card, const CardSlot* from) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](const CardAnchor* c) { return !c->EqualTo(from) && c->CanDropCard(card); });
    };
    for (const CardAnchor* column : columns) {
        const std::vector<CardBase*>& stack = column->cardStack;
        for (size_t i = 0; i < stack.size(); ++i) {
            const CardBase* card = stack[i];
            if (!card->flip) continue;
            // Only the last card of a column can go to a foundation, while any face-up card can
            // lead a run to another column.
            if (i + 1 == stack.size() && toFoundation(card, column)) return true;
            // A king at the bottom of a column gains nothing by moving to an empty one, so
            // counting it would report a move forever.
            if (!(i == 0 && card->rank == 13) && toColumn(card, column)) return true;
        }
    }
    // All cards of the waste and the stock are tried, whatever their depth or face, since turning
    // the stock can bring up cards that are now covered.
    for (const CardSlot* pile :
         {static_cast<const CardSlot*>(GetCardDraw()), static_cast<const CardSlot*>(GetCardDeck())})
        if (pile)
            for (const CardBase* card : pile->cardStack)
                if (toFoundation(card, pile) || toColumn(card, pile)) return true;
    // Taking a foundation's top card back to a column counts as a move as well.
    for (const CardSite* site : sites)
        if (const CardBase* top = site->GetTopCard(); top && toColumn(top, site)) return true;
    return false;
}

// Searches every pile, foundations included, and returns nullptr for a card that lies in none.
CardBase* MoveRule::FindCard(int rank, int suit) const {
    for (const CardSlot* pile : allCardSlot)
        for (CardBase* c : pile->cardStack)
            if (c->rank == rank && static_cast<int>(c->suit) == suit) return c;
    return nullptr;
}

// Collects the aces not yet on a foundation and the next card for each started one, then prefers a
// face-down card in a column, next one in the waste or stock, and last the lowest rank. With a 2
// in the stock, a face-up 3 and a face-down 5 in columns, the 5 is chosen. Returns nullptr when
// there is no candidate.
CardBase* MoveRule::FindMagicCard(CardSlot*& siteSlot) const {
    std::vector<CardBase*> candidates;
    using Suit = CardBase::Suit;
    for (Suit s : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds}) {
        CardBase* ace = FindCard(1, static_cast<int>(s));
        if (ace && ace->GetSourceSlot() && !PileIndex::IsSite(ace->GetSourceSlot()->anchorIndex))
            candidates.push_back(ace);
    }
    for (CardSite* site : GetCardSites()) {
        const CardBase* top = site->GetTopCard();
        // An empty foundation is served by the aces above, and one topped by a king is complete.
        if (!top || top->rank > 12) continue;
        if (CardBase* next = FindCard(top->rank + 1, static_cast<int>(top->suit))) candidates.push_back(next);
    }
    if (candidates.empty()) return nullptr;
    // Equal ranks keep their order of discovery (stable sort).
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CardBase* a, const CardBase* b) { return a->rank < b->rank; });
    // A card without a pile gives -1, which is neither the waste nor the stock.
    auto where = [](const CardBase* c) { return c->GetSourceSlot() ? c->GetSourceSlot()->anchorIndex : -1; };
    CardBase* chosen = nullptr;
    for (CardBase* c : candidates)
        if (PileIndex::IsColumn(where(c)) && !c->flip) {
            chosen = c;
            break;
        }
    if (!chosen)
        for (CardBase* c : candidates)
            if (where(c) == PileIndex::kWaste || where(c) == PileIndex::kStock) {
                chosen = c;
                break;
            }
    if (!chosen) chosen = candidates.front();
    // A chosen card above an ace was found from a foundation's top card, so the pile holding the
    // card one rank lower is its target: for the 6 of hearts, the pile with the 5 of hearts.
    if (chosen->rank > 1) {
        if (const CardBase* below = FindCard(chosen->rank - 1, static_cast<int>(chosen->suit));
            below && below->GetSourceSlot())
            siteSlot = below->GetSourceSlot();
    } else {
        // An ace has no card below it and takes the first empty foundation.
        for (CardSite* site : GetCardSites())
            if (site->Count() == 0) {
                siteSlot = site;
                break;
            }
    }
    return chosen;
}

// The delta is added in the parent's space before the conversion to world space, so the parent's
// scale applies to it: at 0.0015625 world units per layout unit, a delta of 32 moves 0.05. Without
// a parent, local and world positions are the same.
Vector3 MoveRule::OffsetPosition(const engine::Transform* t, Vector3 delta) {
    if (!t) return delta;
    const Vector3 local = t->localPosition() + delta;
    const engine::Transform* parent = t->parent();
    return parent ? parent->TransformPoint(local) : local;
}

}  // namespace VantorGame
