// The dialog that confirms a wand earned by video; its close plays the wand badge's number effect.
#pragma once

#include "presentation/UIDialog.h"

namespace VantorGame {

class UIMagicWandReward : public UIDialog {
public:
    void Bind();
    void OnContinue();

protected:
    // Close, continue and the back key alike: "after_fetch_magic_wand", so the badge never keeps
    // the count of before the video.
    void AfterClose() override;

private:
    bool bound_ = false;
};

}  // namespace VantorGame
