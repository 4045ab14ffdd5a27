// The quit prompt: leave the game (it is saved first) or stay.
#pragma once

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace VantorGame {

// Made from the template "Prefabs/UITipQuit" (buttons bound by "btnQuit" and "btnCancel"); it takes
// the back key while shown (closing it), so a second back key does not stack prompts.
class UITipQuit : public UIDialog {
public:
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnCancel;

    // The prompt under parent, made on first use, shown with its animation; nullptr when the
    // template cannot be made (logged).
    static UITipQuit* Prompt(engine::GameObject* parent);

    void Start() override;
    // Broadcasts "quit_game" (the controller saves the game), closes the prompt and quits the program.
    void QuitGame();
    void OnCancel() { Close(true); }
};

}  // namespace VantorGame
