// The program's one log: console and an optional file, whose level can be lowered to errors only.
#pragma once

#include <string>

#include <spdlog/spdlog.h>

namespace engine {

class Log {
public:
    // Routes spdlog's default logger to standard error and, when given, a file.
    static void Init(const std::string& level, const std::string& filePath);
    // "trace", "debug", "info", "warn", "error", "critical" or "off"; false for any other name.
    static bool SetLevel(const std::string& level);
    static void SetLevel(spdlog::level::level_enum level);
    // Adds a sink that keeps every line in memory (for tests that check what was logged).
    static void CaptureStart();
    static std::string CaptureStop();
    static const std::string& Captured();
};

}  // namespace engine
