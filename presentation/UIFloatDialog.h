// A dialog that floats over the screen it belongs to (the calendar's crown prompt); it adds nothing to UIDialog.
#pragma once

#include "presentation/UIDialog.h"

namespace VantorGame {

class UIFloatDialog : public UIDialog {};

}  // namespace VantorGame
