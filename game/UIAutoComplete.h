// The prompt that offers to finish the game by itself once every tableau card is face up.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace VantorGame {

// Lives on the prompt object; its confirm button is the child "Confirm" (or a button on the object).
// There is no refuse button: the prompt stays until a check hides it or it is confirmed.
class UIAutoComplete : public engine::Behaviour {
public:
    engine::Button* uiConfirm = nullptr;
    std::function<void(bool)> callback;
    // What confirming does besides the callback (the controller clears the saved game).
    std::function<void()> onConfirmed;

    void Awake() override;

    // Stores cb; shows the prompt when show, else closes it if shown.
    void Show(bool show, std::function<void(bool)> cb);
    bool IsShow() const;
    void OnConfirmBtn();

private:
    void Bind();
};

}  // namespace VantorGame
