// The desktop keyboard's shortcuts on the table: undo, redo, new game, hint and drawing from the stock.
#pragma once

#include "engine/core/Behaviour.h"

namespace VantorGame {

// A behaviour on the main screen's canvas that reads the keys of each frame (the engine turns the
// window's keys into its own): Ctrl+Z or U undo, Ctrl+Y or Ctrl+Shift+Z redo, N a new winning
// deal, H a hint, Space or D a tap on the stock (turning the waste back when it is empty).
// Escape stays the back key, F11 is the window's own (full screen). The undo and hint keys go
// through the bottom bar's buttons, so they do exactly what a click there does; no key acts while
// a dialog or message box is open over the table, or while the table takes no taps. Ctrl+Shift+D
// opens the developer panel (DevToolkit) over anything, and only in a program started with
// --developer.
class KeyboardShortcuts : public engine::Behaviour {
public:
    void Update() override;

private:
    bool DialogOpen() const;
};

}  // namespace VantorGame
