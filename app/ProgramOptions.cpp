#include "app/ProgramOptions.h"

#include <sstream>

#include <CLI/CLI.hpp>

namespace fernhollow {

namespace {
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        size_t a = 0, b = 0;
        w = std::stoi(text.substr(0, x), &a);
        h = std::stoi(text.substr(x + 1), &b);
        return a == x && b == text.size() - x - 1 && w > 0 && h > 0 && w <= 16384 && h <= 16384;
    } catch (...) {
        return false;
    }
}
}  // namespace

std::optional<ProgramOptions> ProgramOptions::Parse(int argc, char** argv, int& exitCode, std::string& message) {
    ProgramOptions o;
    CLI::App cli{"Fernhollow Solitaire"};
    std::string size;
    int64_t frames = -1;
    uint64_t seed = 0;
    cli.add_option("--data-dir", o.dataDir, "persistent data folder (default: $XDG_DATA_HOME/fernhollow)");
    cli.add_option("--assets", o.assetsDir, "resource folder (default: assets beside the binary)");
    cli.add_flag("--headless", o.headless, "no window: offscreen drawing, silent audio");
    cli.add_option("--size", size, "window size in pixels, WxH (wider than tall is landscape)");
    auto* framesOpt = cli.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
    auto* seedOpt = cli.add_option("--seed", seed, "fixes the program's randomness");
    cli.add_option("--screenshot", o.screenshot, "write a PNG of the last frame at exit");
    cli.add_option("--script", o.script, "timed input and system events");
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error, critical or off");
    cli.add_option("--log-file", o.logFile, "also write the log to this file");
    cli.add_option("--scene", o.scene, "show a screen template (e.g. Prefabs/Demo) instead of the game");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        exitCode = cli.exit(e, out, err);
        message = out.str() + err.str();
        return std::nullopt;
    }
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
        exitCode = 2;
        message = "--size takes WxH in pixels, e.g. 720x1280\n";
        return std::nullopt;
    }
    if (framesOpt->count()) o.frames = frames;
    if (seedOpt->count()) o.seed = seed;
    return o;
}

}  // namespace fernhollow
