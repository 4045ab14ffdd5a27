/*
 * Starts the program as a child whose stdout and stderr share one pipe, reads that pipe line by
 * line until the text turns up, then kills and reaps the child.
 */
#include "tests/support/ProgramStart.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace fhtest {

double ProgramStart::SecondsToLine(const std::filesystem::path& binary, const std::filesystem::path& data,
                                   const std::string& text, int frames) {
    using SteadyClock = std::chrono::steady_clock;
    int out[2];
    if (pipe(out) != 0) return -1;
    const std::string program = binary.string(), frameCount = std::to_string(frames);
    const auto start = SteadyClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        execl(program.c_str(), program.c_str(), "--headless", "--data-dir", data.c_str(), "--log-level", "info",
              "--frames", frameCount.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; the log then ends without the text and the caller gets -1.
        _exit(127);
    }
    // While the parent held its own write end, fgets would never see the end of the log after the
    // child exits.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return -1;
    }
    FILE* log = fdopen(out[0], "r");
    double seconds = -1;
    char line[4096];
    while (log && fgets(line, sizeof line, log))
        if (std::string(line).find(text) != std::string::npos) {
            seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
            break;
        }
    // Harmless if the child has already exited, since its pid stays taken until waitpid.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (log)
        fclose(log);
    else
        close(out[0]);
    return seconds;
}

}  // namespace fhtest
