// Runs the built program in a folder of its own and collects its exit code and log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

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
};

}  // namespace e2e
