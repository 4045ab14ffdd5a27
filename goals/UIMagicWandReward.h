// The dialog that confirms a wand earned by video; continue plays the wand badge's number effect.
#pragma once

#include "presentation/UIDialog.h"

namespace VantorGame {

class UIMagicWandReward : public UIDialog {
public:
    void Bind();
    void OnContinue();

private:
    bool bound_ = false;
};

}  // namespace VantorGame
