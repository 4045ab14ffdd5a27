// Makes the daily calendar's components known to screen templates by name.
#pragma once

namespace VantorGame {

// UIDaily (with the settings "portrait" and "landscape": {"panel": [w, h], "calendar": [x, y]}),
// UIDate, UIDailyInfo, UIDaily30GetMedal and UIDaily30GetCrown. The dialogs take the dialog
// settings "anim" and "closeOnBackKey"; every one finds its parts by name once the template is made.
void RegisterDailyComponents();

}  // namespace VantorGame
