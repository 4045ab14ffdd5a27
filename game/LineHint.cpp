/*
 * Translates the first move of the guide's winning line into a hint on the table. It returns
 * false, leaving the choice to the caller, when the hint is automatic, the option is off, no line
 * is held or the move is not allowed.
 */
#include "game/LineHint.h"

#include <spdlog/spdlog.h>

#include "game/GameControl.h"
#include "game/MovePlayer.h"
#include "game/WinnableGuide.h"
#include "settings/PlayOptions.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"

namespace VantorGame {

bool LineHint::Show(GameControl& ctrl, bool autoHint) {
    const PlayOptions* options = PlayOptions::Instance();
    const WinnableGuide* guide = WinnableGuide::Current();
    if (autoHint || !options || options->smartHints != 1 || !guide) return false;
    const auto* line = guide->WinningLine();
    if (!line || line->empty()) return false;
    const Solver::GameMove& m = line->front();
    // Checked before the indexes and the count are used below to reach into the slots.
    if (!MovePlayer::Allowed(m.from, m.to, m.count)) return false;
    const MoveRule& rule = MoveRule::Get();
    CardSlot* source = rule.allCardSlot[static_cast<size_t>(m.from)];
    spdlog::info("fernhollow: the hint shows the winning line's next move {}", m.ToString());
    if (m.from == rule.deckIndex || m.to == rule.deckIndex) {
        CardSlot* stock = rule.allCardSlot[static_cast<size_t>(rule.deckIndex)];
        const CardBase* top = stock->GetTopCard();
        // When the waste is to be turned back the stock is empty, so the waste's top card gives
        // the size.
        if (!top) top = rule.allCardSlot[static_cast<size_t>(rule.drawIndex)]->GetTopCard();
        if (!top) return false;
        ctrl.PlayShiningHintAni(static_cast<float>(top->width()), static_cast<float>(top->height()),
                                stock->GetPosition());
        return true;
    }
    // The moved cards are the last ones of the stack: with 7 cards and a count of 3, those at
    // positions 4 to 6.
    std::vector<CardBase*> cards(source->cardStack.end() - m.count, source->cardStack.end());
    ctrl.PlayShowHintAni(cards, rule.allCardSlot[static_cast<size_t>(m.to)], false);
    return true;
}

}  // namespace VantorGame
