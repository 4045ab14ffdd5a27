/*
 * Writes the game's tagged debug lines through spdlog, at info level whatever the kind, so even
 * DATA_ERROR lines are filtered as info.
 */
#include "sdk/bus/EventDefine.h"

#include <spdlog/spdlog.h>

namespace VantorGame {

const char* EventDefine::Name(DebugType type) {
    switch (type) {
        case DebugType::DATA_ACCESS: return "DATA_ACCESS";
        case DebugType::DATA_INFO: return "DATA_INFO";
        case DebugType::DATA_ERROR: return "DATA_ERROR";
        case DebugType::GAMEPLAY_INFO: return "GAMEPLAY_INFO";
        case DebugType::STAT_INFO: return "STAT_INFO";
        case DebugType::GROUP: return "GROUP";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "UNKNOWN";
}

void EventDefine::DebugLog(DebugType type, const std::string& text) {
    spdlog::info("[Fernhollow] [debug:{0}] {1}", Name(type), text);
}

}  // namespace VantorGame
