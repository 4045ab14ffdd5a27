/*
 * Turns deal entries into JSON text and saves text to a file as two separate steps, so ToJson
 * touches no disk.
 */
#include "tools/solver/DealListWriter.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace VantorGame::Solver {

std::string DealListWriter::ToJson(const std::vector<DealGenerator::Entry>& entries) {
    std::string out = "{\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // ordered_json keeps the keys in the order they are set; plain json would sort them.
        nlohmann::ordered_json item;
        item["id"] = e.id;
        item["data"] = e.data;
        const double lv = DealGenerator::LEVELS[static_cast<size_t>(e.level)];
        // A whole level is stored as an integer, since dump would write the double 1 as 1.0.
        if (lv == std::floor(lv))
            item["lv"] = static_cast<int>(lv);
        else
            item["lv"] = lv;
        out += "\"" + std::to_string(e.id) + "\":" + item.dump();
        out += i + 1 < entries.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

bool DealListWriter::Write(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    file << text;
    // Buffered text may be written out only here, so the test after it also catches a late
    // failure.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace VantorGame::Solver
