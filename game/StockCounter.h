// The number of cards left in the stock, shown small on the stock pile's corner (an option).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

// A behaviour on the main screen's canvas with the child "uiStockCount" (its "Count/Text" a Text), drawn
// above the cards. While the option "stockCount" (PlayOptions) is on and a game is on the table,
// the count follows the stock pile's lower corner on every layout; otherwise it is hidden.
class StockCounter : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::GameObject* holder_ = nullptr;
    engine::Text* text_ = nullptr;
    int shown_ = -1;
};

}  // namespace VantorGame
