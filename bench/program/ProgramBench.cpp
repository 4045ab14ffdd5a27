// The real program in a real window (under a virtual display started here when there is none): the
// CPU it takes per second of wall time with a dealt table at rest and while cards are flown, its
// resident memory at rest and while playing, at a phone's two sizes (and in a window far larger than
// any screen); and the start to a dealt
// table headless, first (a new data folder) and warm (the same folder again), split into where the
// time goes. Nothing is asserted: the counters are for reading.
//
//     build/bench/program/bench_program [--benchmark_filter=Rest]
//     FH_BENCH_REST_SECONDS=30 (the default) sets how long the CPU is measured;
//     FH_BENCH_PROGRAM=path runs another build of the program (to compare two builds).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

double Since(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// A virtual display when none is given, its screen large enough for the windows asked for: started
// on first use (again, larger, when a larger window is asked for), ended at exit.
class Display {
public:
    static bool Ensure(int width = 2400, int height = 2400) {
        static Display display;
        return display.Fits(width, height);
    }
    ~Display() { Stop(); }

private:
    bool Fits(int width, int height) {
        if (given_) return true;
        if (ok_ && width <= width_ && height <= height_) return true;
        Stop();
        Start(std::max(width, 2400), std::max(height, 2400));
        return ok_;
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        ok_ = false;
    }
    Display() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) given_ = true;
    }
    void Start(int width, int height) {
        const std::string name = ":" + std::to_string(90 + getpid() % 400);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        pid_ = fork();
        if (pid_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + name.substr(1);
        for (int i = 0; i < 100 && pid_ > 0; ++i) {
            if (fs::exists(socket)) {
                setenv("DISPLAY", name.c_str(), 1);
                ok_ = true;
                width_ = width;
                height_ = height;
                return;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    bool ok_ = false;
    bool given_ = false;
    int width_ = 0, height_ = 0;
};

// One run of the program; its log is read line by line as it comes.
class Run {
public:
    Run(const std::vector<std::string>& args) {
        int out[2];
        if (pipe(out) != 0) return;
        const char* other = std::getenv("FH_BENCH_PROGRAM");
        const std::string binary = other && *other ? other : (fs::path(FH_BINARY_DIR) / "fernhollow").string();
        start_ = SteadyClock::now();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv{const_cast<char*>(binary.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        fd_ = out[0];
    }
    ~Run() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }

    // Seconds from the launch to the first line holding the text (read within the timeout), or nothing.
    std::optional<double> WaitFor(const std::string& text, double timeout = 60) {
        const auto until = SteadyClock::now() +
                           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(timeout));
        for (;;) {
            for (auto& [line, at] : lines_)
                if (line.find(text) != std::string::npos) return at;
            if (SteadyClock::now() >= until || !ReadSome(until)) return std::nullopt;
        }
    }
    // Reads what the program writes for the given seconds (so its pipe never fills).
    void Drain(double seconds) {
        const auto until = SteadyClock::now() +
                           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
        while (SteadyClock::now() < until && ReadSome(until)) {}
        std::this_thread::sleep_until(until);
    }
    // CPU seconds (user and system) used so far.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::stoull(field);
            if (i == 15) stime = std::stoull(field);
        }
        return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // A field of /proc/PID/status in KiB (VmRSS now, VmHWM the peak).
    long StatusKiB(const std::string& key) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string name;
        long value = 0;
        while (status >> name) {
            if (name == key + ":") {
                status >> value;
                return value;
            }
            status.ignore(1 << 12, '\n');
        }
        return 0;
    }
    bool ok() const { return pid_ > 0 && fd_ >= 0; }

private:
    bool ReadSome(SteadyClock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(0, left))) <= 0) return SteadyClock::now() < until;
        char buf[4096];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0) return false;
        const double at = Since(start_);
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                lines_.emplace_back(std::move(partial_), at);
                partial_.clear();
            } else {
                partial_ += buf[i];
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    SteadyClock::time_point start_;
    std::string partial_;
    std::vector<std::pair<std::string, double>> lines_;
};

fs::path FreshFolder(const std::string& what) {
    const fs::path dir = fs::temp_directory_path() / ("fh-bench-" + what + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

double RestSeconds() {
    const char* s = std::getenv("FH_BENCH_REST_SECONDS");
    return s && std::atof(s) > 0 ? std::atof(s) : 30.0;
}

// A script that turns a card from the stock twice a second for as long as the measurement lasts
// (the stock, in layout units from the top-left, in the portrait layout).
fs::path FlyingScript(const fs::path& dir, double seconds) {
    const fs::path script = dir / "fly.script";
    std::ofstream out(script);
    out << "wait 4\n";
    for (int i = 0; i < static_cast<int>(seconds * 2) + 20; ++i) out << "tap 668 160\nwait 0.5\n";
    return script;
}

// Args: width, height, whether cards are flown (1) or the table rests (0). Counters: the seconds to
// the dealt table (dealt_s), the CPU share of one core over the measured seconds (cpu_pct), the
// resident memory at its end (rss_MiB) and the run's peak (peak_MiB). The 8000 x 8000 window shows
// that memory stays bounded however large the window.
void BM_RealWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool flying = state.range(2) == 1;
    if (!Display::Ensure(width, height)) {
        state.SkipWithError("no display and no Xvfb to make one");
        return;
    }
    const double seconds = RestSeconds();
    for (auto _ : state) {
        const fs::path dir = FreshFolder("window");
        std::vector<std::string> args{"--data-dir",  (dir / "data").string(),
                                      "--size",      std::to_string(width) + "x" + std::to_string(height),
                                      "--seed",      "7",
                                      "--log-level", "info"};
        if (flying) args.insert(args.end(), {"--script", FlyingScript(dir, seconds).string()});
        Run run(args);
        const std::optional<double> dealt = run.ok() ? run.WaitFor("fernhollow: dealt", 180) : std::nullopt;
        if (!dealt) {
            state.SkipWithError("the program never dealt");
            break;
        }
        state.counters["dealt_s"] = *dealt;
        run.Drain(5);  // the deal flies, the cache is written
        const double cpu0 = run.CpuSeconds();
        const auto t0 = SteadyClock::now();
        run.Drain(seconds);
        const double cpu = run.CpuSeconds() - cpu0, wall = Since(t0);
        state.SetIterationTime(wall);
        state.counters["cpu_pct"] = 100.0 * cpu / wall;
        state.counters["rss_MiB"] = static_cast<double>(run.StatusKiB("VmRSS")) / 1024.0;
        state.counters["peak_MiB"] = static_cast<double>(run.StatusKiB("VmHWM")) / 1024.0;
        std::error_code ec;
        uintmax_t cache = 0;
        for (const auto& e : fs::recursive_directory_iterator(dir / "data" / "rasters", ec))
            if (e.is_regular_file(ec)) cache += e.file_size(ec);
        state.counters["raster_cache_MiB"] = static_cast<double>(cache) / (1024.0 * 1024.0);
        fs::remove_all(dir, ec);
    }
}
BENCHMARK(BM_RealWindow)
    ->ArgNames({"w", "h", "flying"})
    ->Args({720, 1280, 0})
    ->Args({720, 1280, 1})
    ->Args({1080, 2340, 0})
    ->Args({1080, 2340, 1})
    ->Args({8000, 8000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The start to a dealt table, args: warm 0: a new data folder each time (the first start, nothing
// rasterized yet), 1: the same folder again (the saved game removed, so every start deals);
// window 0: headless, as fast as frames go, 1: in the real window at real time (the first deal
// waits 1.2 s of it). The counters split the time: to the first frame, to the loading screen's
// steps done (the texture pool, the deal sets and the rest), to the main screen loaded, to the deal.
void BM_StartToDeal(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    const bool window = state.range(1) == 1;
    if (window && !Display::Ensure()) {
        state.SkipWithError("no display and no Xvfb to make one");
        return;
    }
    const fs::path dir = FreshFolder("start");
    std::map<std::string, double> sums;
    const std::vector<std::pair<std::string, std::string>> marks{
        {"first_frame_ms", "fernhollow: first frame drawn"},
        {"textures_ms", "start-up step textures done"},
        {"steps_done_ms", "start-up step counters and calendar clock done"},
        {"main_loaded_ms", "Load MainScene Complete!"},
        {"dealt_ms", "fernhollow: dealt"},
    };
    int run = 0;
    auto start = [&](const fs::path& data) {
        std::vector<std::string> args{"--data-dir", data.string(), "--log-level", "debug", "--seed", "7"};
        if (!window) args.insert(args.end(), {"--headless", "--frames", "900"});
        return args;
    };
    if (warm) {
        Run first(start(dir / "data"));
        first.WaitFor("fernhollow: dealt");
    }
    for (auto _ : state) {
        const fs::path data = warm ? dir / "data" : dir / ("data" + std::to_string(run));
        ++run;
        // Every start deals: the store (with the game the previous run saved) goes, the raster cache stays.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(data, ec))
            if (e.path().filename() != "rasters") fs::remove_all(e.path(), ec);
        Run one(start(data));
        std::optional<double> dealt = one.WaitFor("fernhollow: dealt");
        if (!dealt) {
            state.SkipWithError("the program never dealt");
            break;
        }
        state.SetIterationTime(*dealt);
        for (const auto& [name, text] : marks)
            if (auto at = one.WaitFor(text, 0)) sums[name] += *at * 1000;
    }
    for (const auto& [name, sum] : sums) state.counters[name] = sum / static_cast<double>(std::max(1, run));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_StartToDeal)
    ->ArgNames({"warm", "window"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
