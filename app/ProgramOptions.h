// The program's command line: where data and assets live, headless runs, scripts and screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace fernhollow {

struct ProgramOptions {
    std::string dataDir;    // empty: the default persistent folder
    std::string assetsDir;  // empty: DefaultAssets of the binary's folder
    bool headless = false;
    int width = 720;
    int height = 1280;
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<uint64_t> seed;
    std::string screenshot;  // written at exit
    std::string script;
    std::string logLevel = "info";
    bool logLevelGiven = false;  // the loading screen keeps a level given on the command line
    std::string logFile;
    std::string scene;  // a screen template to show instead of the game (e.g. "Prefabs/Demo")
    // The clock: a start in UTC seconds and an offset of local time; either one makes the program
    // run on a clock that moves with game time (and the script's clock command).
    std::optional<int64_t> startTime;
    std::optional<int64_t> utcOffset;
    bool paced = false;      // headless frames kept to real time (60 a second)
    bool developer = false;  // the developer panel opens with Ctrl+Shift+D

    // "1767225600" or "2026-01-01T00:00:00Z"; "+02:00", "-05:30" or seconds.
    static std::optional<int64_t> ParseStartTime(const std::string& text);
    static std::optional<int64_t> ParseUtcOffset(const std::string& text);

    // The resource folder of a program in programFolder: "assets" beside it (a build), else
    // "../share/fernhollow" (an install); the first when neither exists.
    static std::filesystem::path DefaultAssets(const std::filesystem::path& programFolder);

    // Parses argv; on --help, --version or an error, returns nothing with exitCode and message set.
    static std::optional<ProgramOptions> Parse(int argc, char** argv, int& exitCode, std::string& message);
};

}  // namespace fernhollow
