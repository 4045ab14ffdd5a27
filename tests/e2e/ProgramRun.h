// Runs the built program in a folder of its own and collects its exit code and log.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// A screen rectangle a script's "bounds" line logged (pixels), with the window's size.
struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0;
    bool Inside() const { return left >= -0.5f && top >= -0.5f && right <= width + 0.5f && bottom <= height + 0.5f; }
};

struct ProgramRun {
    int exitCode = -1;
    std::string log;  // standard error and standard output

    // Runs fernhollow with the arguments in the folder; killAfterSeconds > 0 sends the signal then,
    // counted from the start, or from the first log line holding killAfterLine when one is given.
    static ProgramRun Start(const std::filesystem::path& folder, const std::vector<std::string>& args,
                            double killAfterSeconds = 0, int signal = 15 /* SIGTERM */,
                            const std::string& killAfterLine = {});
    // The same with a command in front (a wrapper that gets the program and its arguments after its own).
    static ProgramRun StartWrapped(const std::filesystem::path& folder, const std::vector<std::string>& wrapper,
                                   const std::vector<std::string>& args);
    static std::filesystem::path Binary();

private:
    static ProgramRun Run(const std::filesystem::path& folder, const std::vector<std::string>& wrapper,
                          const std::vector<std::string>& args, double killAfterSeconds, int signal,
                          const std::string& killAfterLine);

public:
    static std::filesystem::path NewFolder(const std::string& name);
    // Every "bounds" line of the log by the path it names (a later line for a path wins).
    std::map<std::string, ScreenBox> Bounds() const;
};

}  // namespace e2e
