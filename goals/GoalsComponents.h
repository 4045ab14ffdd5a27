// Makes the goal, medal and magic-wand screens known to screen templates by name.
#pragma once

namespace VantorGame {

// The dialogs (UIGoals, UIGoalsGuide, UIFetchMagicWand, UIMagicWandReward) take the dialogs'
// settings ("anim", "closeOnBackKey") and find their parts by fixed paths (see each header);
// GoalsItem, UIMedal, TopLevel, UIExp, UIMagicWand and UIMagicWandButton have no settings.
void RegisterGoalsComponents();

}  // namespace VantorGame
