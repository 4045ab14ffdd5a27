/*
 * Registers the two statistics dialogs under fixed strings; renaming a class must leave its
 * string, which templates use.
 */
#include "stats/StatsComponents.h"

#include "presentation/DialogComponents.h"
#include "stats/UIGameWin.h"
#include "stats/UIStatistics.h"

namespace VantorGame {

void RegisterStatsComponents() {
    DialogComponents::Register<UIGameWin>("UIGameWin");
    DialogComponents::Register<UIStatistics>("UIStatistics");
}

}  // namespace VantorGame
