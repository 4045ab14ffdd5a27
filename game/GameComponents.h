// Makes the controller known to screen templates by name.
#pragma once

namespace VantorGame {

// Registers GameControl (setting "buildOnStart": whether its first frame builds the table).
void RegisterGameComponents();

}  // namespace VantorGame
