// A button of a screen that starts one of the solver's actions on the table (the demo, the undo to the last winnable position) or opens the play options.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace VantorGame {

// Sits on the object of a Button; template setting "action": "demo" (DemoPlayer) or
// "undoToWinnable" (WinnableGuide) or "playOptions" (UIPlayOptions, beside the menu). A click closes the new-game menu it lies in, if any, and then
// starts the action.
class TableActionButton : public engine::Behaviour {
public:
    std::string action;

    void Start() override;
    void Run();
};

}  // namespace VantorGame
