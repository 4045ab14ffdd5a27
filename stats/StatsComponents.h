// Makes the statistics screens' components known to screen templates by name.
#pragma once

namespace VantorGame {

// UIGameWin and UIStatistics, each with the dialog settings "anim" and "closeOnBackKey"; both find
// their parts by name once the template is made.
void RegisterStatsComponents();

}  // namespace VantorGame
