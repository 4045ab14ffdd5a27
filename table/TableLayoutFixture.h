// Lays a fixed table from pile texts on the first frame: the table's test scene and its screenshots.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace VantorGame {

// Settings: "piles", a list of pile texts as JSON objects ({"anchorIndex":9,"cards":[...]}).
// Every card that no pile names goes to the stock, face down, so all 52 lie somewhere.
// When the program leaves, the fixture logs the table as it is, one info line a pile:
//   fernhollow: table at exit {"pile":<pile text>,"lying":[{"state":0,"off":0.0},...]}
// with each card's state and its distance in layout units from the place its pile gives it, so a
// scripted run of the test scene can be checked afterwards.
class TableLayoutFixture : public engine::Behaviour {
public:
    std::vector<std::string> piles;

    void Start() override;
    void OnApplicationQuit() override;
    // Builds the controller's table if needed and lays the piles; safe to call again.
    void Apply();
    // The exit lines above, one a pile.
    static std::vector<std::string> DescribeTable();
};

}  // namespace VantorGame
