#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace e2e {

namespace fs = std::filesystem;

constexpr int kHangSeconds = 150;

fs::path ProgramRun::Binary() { return fs::path(FH_BINARY_DIR) / "fernhollow"; }

std::map<std::string, ScreenBox> ProgramRun::Bounds() const {
    std::map<std::string, ScreenBox> out;
    const std::regex line(R"(script: bounds of (\S+): (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) on (\d+)x(\d+))");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        out[m[1]] = {std::stof(m[2]), std::stof(m[3]), std::stof(m[4]),
                     std::stof(m[5]), std::stoi(m[6]), std::stoi(m[7])};
    }
    return out;
}

fs::path ProgramRun::NewFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("fh-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ProgramRun ProgramRun::Start(const fs::path& folder, const std::vector<std::string>& args, double killAfterSeconds,
                             int signal, const std::string& killAfterLine) {
    return Run(folder, {}, args, killAfterSeconds, signal, killAfterLine);
}

ProgramRun ProgramRun::StartWrapped(const fs::path& folder, const std::vector<std::string>& wrapper,
                                    const std::vector<std::string>& args) {
    return Run(folder, wrapper, args, 0, 15, {});
}

ProgramRun ProgramRun::Run(const fs::path& folder, const std::vector<std::string>& wrapper,
                           const std::vector<std::string>& args, double killAfterSeconds, int signal,
                           const std::string& killAfterLine) {
    ProgramRun run;
    // The game's runs keep the advertising kit off unless the test wrote its own services file:
    // the shipped one plays house advertisements, which would cover the table the test drives.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--data-dir") continue;
        const fs::path services = fs::path(args[i + 1]) / "services.json";
        std::error_code ec;
        if (!fs::exists(services, ec)) {
            fs::create_directories(services.parent_path(), ec);
            std::ofstream(services) << "{\"adsEnabled\": false}\n";
        }
    }
    const fs::path logFile = folder / "output.txt";
    std::vector<std::string> argv = wrapper;
    argv.push_back(Binary().string());
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string binary = argv.front();

    // Everything the child needs is made before the fork: the test's own threads (the HTTP test
    // server) may hold the allocator's lock at that moment, and the child must not allocate.
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::string dir = folder.string();
    const std::string logPath = logFile.string();

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execv(binary.c_str(), raw.data());
        _exit(127);
    }
    if (killAfterSeconds > 0) {
        // Counted from the first time the log holds killAfterLine, when one is given.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
        while (!killAfterLine.empty() && std::chrono::steady_clock::now() < giveUp &&
               waitpid(pid, nullptr, WNOHANG) == 0) {
            std::ifstream in(logFile);
            std::stringstream text;
            text << in.rdbuf();
            if (text.str().find(killAfterLine) != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(killAfterSeconds));
        kill(pid, signal);
    }
    // A run that hangs is ended and reported with its log, rather than holding the test until
    // the harness's own time-out, which shows nothing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
    int status = 0;
    bool hung = false;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    if (hung) run.log += "\n[the program did not end within " + std::to_string(kHangSeconds) + " s and was killed]\n";
    return run;
}

}  // namespace e2e
