// Makes every component type of the engine and the game known to screen templates.
#pragma once

namespace fernhollow {

// Called once at start-up, before the first template is made.
void RegisterGameComponents();

}  // namespace fernhollow
