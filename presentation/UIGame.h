// A plain dialog for screens that need no hooks of their own.
#pragma once

#include "presentation/UIDialog.h"

namespace VantorGame {

class UIGame : public UIDialog {};

}  // namespace VantorGame
