// The floating panel that announces a crown won in the daily calendar.
#pragma once

#include "presentation/UIDialog.h"

namespace VantorGame {

// A dialog with no logic of its own: the calendar opens it and closes it after the award's time.
class UIDaily30GetCrown : public UIDialog {};

}  // namespace VantorGame
