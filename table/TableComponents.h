// Makes the table's components known to screen templates by name.
#pragma once

namespace VantorGame {

// Registers CardBase, CardShake, CardSlot, CardSite, CardDraw, CardDeck, CardAnchor,
// DealCardsAni and TableLayoutFixture with the ComponentRegistry. Call once at start-up (safe to call again).
void RegisterTableComponents();

}  // namespace VantorGame
