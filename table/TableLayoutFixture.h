// Lays a fixed table from pile texts on the first frame: the table's test scene and its screenshots.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace VantorGame {

// Settings: "piles", a list of pile texts as JSON objects ({"anchorIndex":9,"cards":[...]}).
// Every card that no pile names goes to the stock, face down, so all 52 lie somewhere.
class TableLayoutFixture : public engine::Behaviour {
public:
    std::vector<std::string> piles;

    void Start() override;
    // Builds the controller's table if needed and lays the piles; safe to call again.
    void Apply();
};

}  // namespace VantorGame
