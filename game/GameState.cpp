/*
 * MoveCardCtrl must be complete here, because destroying movingList deletes its movers.
 */
#include "game/GameState.h"

#include "game/CardSolvableRound.h"
#include "table/MoveCardCtrl.h"

namespace VantorGame {

GameState::GameState() = default;
GameState::~GameState() = default;

}  // namespace VantorGame
