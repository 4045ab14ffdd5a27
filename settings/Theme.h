// One row of the theme table: the sprite sets of the faces, suits, figures and back, the backdrop, the unlock count.
#pragma once

#include <string>

namespace VantorGame {

struct Theme {
    int id = 0;
    std::string pokerFront;
    std::string pokerColor;
    std::string pokerBack;
    std::string background;
    std::string pokerNumber;
    std::string thumbnail;
    int portrait = 0;  // 1: the court cards show portraits
    int deal = 0;      // won games needed to unlock; 0 or less: always unlocked
};

}  // namespace VantorGame
