// DealListWriter: writes a deal list in the game's resource format — one JSON object mapping
// each identifier (as text) to {"id":…,"data":"…","lv":…}, one entry a line.
#pragma once

#include <string>
#include <vector>

#include "tools/solver/DealGenerator.h"

namespace VantorGame::Solver {

class DealListWriter {
public:
    static std::string ToJson(const std::vector<DealGenerator::Entry>& entries);
    // Writes the text to `path`; false (and a message in `error`) when the file cannot be written.
    static bool Write(const std::string& path, const std::string& text, std::string& error);
};

}  // namespace VantorGame::Solver
