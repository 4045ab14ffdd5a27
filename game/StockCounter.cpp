/*
 * Keeps a small card count placed on the stock pile. Start looks up the child objects once;
 * LateUpdate then decides whether the count shows, moves it with the stock and renews its text.
 */
#include "game/StockCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/GameControl.h"
#include "settings/PlayOptions.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/MoveRule.h"

namespace VantorGame {

void StockCounter::Start() {
    holder_ = gameObject()->FindChild("uiStockCount");
    if (engine::GameObject* count = gameObject()->FindChild("uiStockCount/Count/Text"))
        text_ = count->GetComponent<engine::Text>();
}

void StockCounter::LateUpdate() {
    if (!text_ || !holder_) return;
    const PlayOptions* options = PlayOptions::Instance();
    const GameControl* ctrl = GameControl::gameControl();
    CardDeck* stock = MoveRule::Get().GetCardDeck();
    // The null tests come before the reads they guard, so a missing options object, controller or
    // stock simply hides the count.
    const bool shown = options && options->stockCount == 1 && ctrl && !ctrl->gameInit() && stock;
    engine::GameObject* holder = holder_;
    if (holder->activeSelf() != shown) holder->SetActive(shown);
    if (!shown) return;
    // The card's lower right corner, a little inside, in the stock's own space.
    const std::vector<CardBase*>& cards = ctrl->Cards();
    if (cards.empty()) return;
    const float w = static_cast<float>(cards.front()->width());
    const float h = static_cast<float>(cards.front()->height());
    // For a card 100 wide and 140 high the offset is (28, -50).
    holder->transform()->SetPosition(MoveRule::OffsetPosition(stock->transform(), {w / 2 - 22, -h / 2 + 20, 0}));
    // shown_ starts at -1, which no count equals, so even an empty stock gets its text written the
    // first time.
    if (stock->Count() != shown_) {
        shown_ = stock->Count();
        text_->SetText(std::to_string(shown_));
    }
}

}  // namespace VantorGame
