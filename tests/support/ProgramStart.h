// Times the built program from its start to a line of its log, for the start-up benchmarks.
#pragma once

#include <filesystem>
#include <string>

namespace fhtest {

class ProgramStart {
public:
    // Seconds from starting `binary` headless on the data folder for at most `frames` frames to the
    // first log line holding `text` (the program is stopped then); negative when it never came.
    static double SecondsToLine(const std::filesystem::path& binary, const std::filesystem::path& data,
                                const std::string& text, int frames);
};

}  // namespace fhtest
