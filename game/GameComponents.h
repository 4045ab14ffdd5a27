// Makes the controller and the main screen's parts known to screen templates by name.
#pragma once

namespace VantorGame {

// Registers GameControl (settings "buildOnStart": whether its first frame builds the table, default
// true; "startGames": whether it then resumes or deals games, default false), UIHint, UIAutoComplete
// and MainScreenBars.
void RegisterGameComponents();

}  // namespace VantorGame
