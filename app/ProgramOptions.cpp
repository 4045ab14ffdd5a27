/*
 * Turns the command line into a ProgramOptions in two stages. CLI11 first fills the plain fields
 * and a few local strings and numbers; the size, start time and UTC offset are then read from
 * those strings by stricter parsers. A failure at either stage ends with no options, an exit code
 * and a message for the caller to print. DefaultAssets stands apart: Program::Run calls it when no
 * resource folder was given.
 */
#include "app/ProgramOptions.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/core/Clock.h"

namespace fernhollow {

namespace {
// Both halves must be used up by stoi: "720x1280" splits at 3 and the counts are 3 and 4, while
// "720x1280px" leaves two characters over and fails. The outputs may already be changed when it
// returns false.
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
// Takes exactly count digits, with no sign or space, which stoi would let through.
bool Digits(const std::string& text, size_t from, size_t count, int& out) {
    if (from + count > text.size()) return false;
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Comparing the used length sends dates on to the other form: for "2026-01-01T00:00:00Z" stoll
// stops after 4 of 20 characters. Text without a number, or one too large, throws and also gives
// false.
bool WholeNumber(const std::string& text, int64_t& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

std::optional<int64_t> ProgramOptions::ParseStartTime(const std::string& text) {
    int64_t seconds = 0;
    // A negative whole number is refused here and is not tried as a date.
    if (WholeNumber(text, seconds)) return seconds >= 0 ? std::optional<int64_t>(seconds) : std::nullopt;
    int y, mo, d, h, mi, s;
    // The length is tested first, so the fixed positions after it are in range.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z' || !Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) ||
        !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    if (y < 1970 || d < 1 || d > engine::Clock::DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The time of day is added in seconds to the day's stamp: 01:02:03 adds 3600 + 120 + 3 = 3723.
    return engine::Clock::DayStamp(y, mo, d) + h * 3600 + mi * 60 + s;
}

std::optional<int64_t> ProgramOptions::ParseUtcOffset(const std::string& text) {
    int64_t seconds = 0;
    if (!WholeNumber(text, seconds)) {
        int h, m;
        if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':' || !Digits(text, 1, 2, h) ||
            !Digits(text, 4, 2, m) || m > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: "-05:30" is -(18000 + 1800) = -19800.
        seconds = (text[0] == '-' ? -1 : 1) * (h * 3600 + m * 60);
    }
    // Bounds both forms, and is the only limit on the hours: "+14:00" gives 50400 and passes,
    // "+14:01" does not.
    if (seconds < -14 * 3600 || seconds > 14 * 3600) return std::nullopt;
    return seconds;
}

std::filesystem::path ProgramOptions::DefaultAssets(const std::filesystem::path& programFolder) {
    std::error_code ec;
    const std::filesystem::path beside = programFolder / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    // For a program in /usr/bin this is /usr/share/fernhollow.
    const std::filesystem::path installed = programFolder.parent_path() / "share" / "fernhollow";
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return beside;
}

std::optional<ProgramOptions> ProgramOptions::Parse(int argc, char** argv, int& exitCode, std::string& message) {
    ProgramOptions o;
    CLI::App cli{"Fernhollow Solitaire"};
    cli.set_version_flag("--version", std::string("Fernhollow Solitaire ") + FH_VERSION);
    std::string size;
    int64_t frames = -1;
    uint64_t seed = 0;
    cli.add_option("--data-dir", o.dataDir, "persistent data folder (default: $XDG_DATA_HOME/fernhollow)");
    cli.add_option("--assets", o.assetsDir,
                   "resource folder (default: assets beside the binary, else ../share/fernhollow)");
    cli.add_flag("--headless", o.headless, "no window: offscreen drawing, silent audio");
    cli.add_option("--size", size, "window size in pixels, WxH (wider than tall is landscape)");
    auto* framesOpt = cli.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
    auto* seedOpt = cli.add_option("--seed", seed, "fixes the program's randomness");
    cli.add_option("--screenshot", o.screenshot, "write a PNG of the last frame at exit");
    cli.add_option("--script", o.script, "timed input and system events");
    auto* logLevelOpt = cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error, critical or off");
    cli.add_option("--log-file", o.logFile, "also write the log to this file");
    cli.add_option("--scene", o.scene, "show a screen template (e.g. Prefabs/Demo) instead of the game");
    std::string startTime, utcOffset;
    cli.add_option("--start-time", startTime, "the clock's start: UTC seconds or 2026-01-01T00:00:00Z");
    cli.add_option("--utc-offset", utcOffset, "local time's offset from UTC: +HH:MM, -HH:MM or seconds");
    cli.add_flag("--paced", o.paced, "headless frames keep to real time");
    cli.add_flag("--developer", o.developer, "the developer panel opens with Ctrl+Shift+D");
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
    // Stores and tests in one step. The test asks whether there is a value, so a start time of 0
    // is accepted.
    if (!startTime.empty() && !(o.startTime = ParseStartTime(startTime))) {
        exitCode = 2;
        message = "--start-time takes UTC seconds or YYYY-MM-DDTHH:MM:SSZ\n";
        return std::nullopt;
    }
    if (!utcOffset.empty() && !(o.utcOffset = ParseUtcOffset(utcOffset))) {
        exitCode = 2;
        message = "--utc-offset takes +HH:MM, -HH:MM or seconds (at most 14 hours)\n";
        return std::nullopt;
    }
    // The level's default is a valid level too, so only the count tells a given "info" from the
    // default.
    o.logLevelGiven = logLevelOpt->count() > 0;
    // Copied only when given, so that the starting values -1 and 0 are not taken for a choice;
    // "--seed 0" is still a seed.
    if (framesOpt->count()) o.frames = frames;
    if (seedOpt->count()) o.seed = seed;
    return o;
}

}  // namespace fernhollow
