/*
 * Runs the deal as a routine that spreads over many frames. StartDeal copies its inputs into the
 * object and starts Deal, which hands out at most one card per column in each pass, taking the
 * card from the round's groups or from the front of the deck. Each dealt card leaves the deck, so
 * what remains at the end is the stock, which OrderStock arranges. The column tops are flipped
 * only after the stock has its cards, and finish turns true last.
 */
#include "table/DealCardsAni.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routines.h"
#include "presentation/AudioSourcePool.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/DealRound.h"

namespace VantorGame {

namespace {

// The stock in the round's order: every named card that is still undealt, in that order, then any
// card the order does not name (a damaged order), so that no card is lost.
std::vector<CardBase*> OrderStock(std::vector<CardBase*> rest, const std::vector<CardData>& order) {
    if (order.empty()) return rest;
    std::vector<CardBase*> out;
    out.reserve(rest.size());
    // With cards A, B, C left and the order C, A, the result is C, A, B. A name whose card is
    // already dealt finds no match and is passed over, and erasing each match keeps a name given
    // twice from adding its card twice.
    for (const CardData& wanted : order) {
        auto it = std::find_if(rest.begin(), rest.end(), [&](const CardBase* c) {
            return static_cast<int>(c->suit) == wanted.suit && c->rank == wanted.rank;
        });
        if (it == rest.end()) continue;
        out.push_back(*it);
        rest.erase(it);
    }
    if (!rest.empty())
        spdlog::error("fernhollow: the deal's stock order leaves out {} cards; they go under the stock", rest.size());
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

engine::Routine Deal(DealCardsAni* self, std::vector<std::vector<CardData>> groups, std::vector<CardData> stockOrder,
                     bool withRound) {
    const engine::Vector3 stockAt = self->cardDeck->GetPosition();
    // Every card starts at the stock's place, so each flight begins there.
    for (CardBase* c : self->deck) c->SetPosition(stockAt);
    int pass = 0;
    while (true) {
        ++pass;
        if (pass <= 4) AudioSourcePool::Get().PlaySound(DealCardsAni::kDealSound);
        bool dealt = false;
        for (size_t i = 0; i < self->cardAnchorList.size(); ++i) {
            CardAnchor* column = self->cardAnchorList[i];
            CardBase* card = nullptr;
            if (!withRound) {
                // With empty columns of capacity 1 to 7 and enough cards, the passes deal 7, 6, 5,
                // 4, 3, 2 and 1 cards, 28 in all; the eighth deals none and ends the loop.
                if (column->Count() < column->capacity && !self->deck.empty()) card = self->deck.front();
            } else if (i < groups.size() && !groups[i].empty()) {
                // A copy, because the erase below destroys the entry.
                const CardData wanted = groups[i].front();
                groups[i].erase(groups[i].begin());
                auto it = std::find_if(self->deck.begin(), self->deck.end(), [&](const CardBase* c) {
                    return static_cast<int>(c->suit) == wanted.suit && c->rank == wanted.rank;
                });
                if (it == self->deck.end()) {
                    spdlog::error("fernhollow: the deal names suit {} rank {} twice or not at all; column {} skips it",
                                  wanted.suit, wanted.rank, column->anchorIndex);
                    continue;
                }
                card = *it;
            }
            if (!card) continue;
            card->SetHighestDepth();
            // The target is asked for before AddCards, while the column does not yet hold this
            // card.
            card->MoveTo(column->GetDealPosition(), 2, engine::Ease::InCubic, false);
            column->AddCards({card}, -1);
            self->deck.erase(std::find(self->deck.begin(), self->deck.end(), card));
            dealt = true;
            co_await engine::NextFrame();
        }
        co_await engine::FixedStep();
        if (!dealt) break;
    }
    self->cardDeck->AddCards(OrderStock(std::move(self->deck), stockOrder), -1);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    self->deck.clear();
    self->cardDeck->SetRefresh();
    for (CardAnchor* column : self->cardAnchorList) {
        column->FlipTopCard(true);
        co_await engine::FixedStep();
    }
    self->finish = true;
}

}  // namespace

void DealCardsAni::StartDeal(const std::vector<CardBase*>& deckCards, CardDeck* stock,
                             const std::vector<CardAnchor*>& anchors, const DealRound* dealRound) {
    deck = deckCards;
    cardDeck = stock;
    cardAnchorList = anchors;
    round = dealRound;
    finish = false;
    if (!cardDeck) {
        spdlog::error("fernhollow: a deal needs the stock; nothing dealt");
        // Nothing will run, so finish is set here for whoever waits on it.
        finish = true;
        return;
    }
    // The round's groups are copied, so the caller's round stays whole for a replay.
    std::vector<std::vector<CardData>> groups = round ? round->cardList : std::vector<std::vector<CardData>>{};
    std::vector<CardData> stockOrder = round ? round->stockOrder : std::vector<CardData>{};
    engine::Routines::Start(gameObject(), Deal(this, std::move(groups), std::move(stockOrder), round != nullptr),
                            kRoutineTag);
}

}  // namespace VantorGame
