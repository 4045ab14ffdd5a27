// Names shared by the game's debug log and its analytics events.
#pragma once

#include <string>

namespace VantorGame {

struct EventDefine {
    // The kinds of the game's debug lines ("[Fernhollow] [debug:{0}] {1}").
    enum class DebugType { DATA_ACCESS, DATA_INFO, DATA_ERROR, GAMEPLAY_INFO, STAT_INFO, GROUP };
    static const char* Name(DebugType type);
    // Writes "[Fernhollow] [debug:{0}] {1}" to the log: the game's debug line.
    static void DebugLog(DebugType type, const std::string& text);
};

}  // namespace VantorGame
