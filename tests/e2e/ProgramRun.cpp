#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

namespace fs = std::filesystem;

fs::path ProgramRun::Binary() { return fs::path(FH_BINARY_DIR) / "fernhollow"; }

fs::path ProgramRun::NewFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("fh-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ProgramRun ProgramRun::Start(const fs::path& folder, const std::vector<std::string>& args, double killAfterSeconds,
                             int signal) {
    ProgramRun run;
    const fs::path logFile = folder / "output.txt";
    const std::string binary = Binary().string();
    std::vector<std::string> argv = {binary};
    argv.insert(argv.end(), args.begin(), args.end());

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(binary.c_str(), raw.data());
        _exit(127);
    }
    if (killAfterSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(killAfterSeconds));
        kill(pid, signal);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

}  // namespace e2e
