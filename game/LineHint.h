// The hint button's "smart" hint: the next move of the solver's winning line for the table as it stands.
#pragma once

namespace VantorGame {

class GameControl;

// Only with the option "smartHints" (PlayOptions) and only while the still-winnable guide holds a
// winning line for exactly this table. A move of cards is shown with the hint's own glide (their
// ghost copies fly to the target); a turn of the stock, or of the waste back over, with the
// frame shining on the stock, as the game's own hint points at the stock.
class LineHint {
public:
    // True when it showed the hint; false leaves the game's own hint to run.
    static bool Show(GameControl& ctrl, bool autoHint);
};

}  // namespace VantorGame
