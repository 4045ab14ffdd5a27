// The screen of the player's optional aids: the solver's help, the stock's count, the readable decks, animation speed and difficulty.
#pragma once

#include "presentation/UIDialog.h"

namespace VantorGame {

// Its rows bind themselves (PlayOptionToggle, PlayOptionChoice) and store each change at once;
// the button "Frame/wrap/Done", like the back key, closes it. Made on first use beside the
// new-game menu and kept.
class UIPlayOptions : public UIDialog {
public:
    static constexpr const char* kTemplate = "UIPlayOptions";

    // The screen under parent, made from its template the first time; nullptr (logged) without it.
    static UIPlayOptions* Open(engine::GameObject* parent);
    static void RegisterComponents();

    void Start() override;
};

}  // namespace VantorGame
